# Runs lantu-catalog as a publisher would, on files in WORK_DIR.
# Expects TOOL, SAMPLE and WORK_DIR; EMULATOR runs a cross-built tool.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(tool expected_exit)
    execute_process(COMMAND ${EMULATOR} ${TOOL} ${ARGN}
        WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE exit OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT exit EQUAL expected_exit)
        message(FATAL_ERROR "lantu-catalog ${ARGN}: exit ${exit}, expected ${expected_exit}\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_match text pattern)
    if(NOT text MATCHES "${pattern}")
        message(FATAL_ERROR "expected \"${pattern}\" in:\n${text}")
    endif()
endfunction()

function(expect_same_file a b)
    file(SHA256 ${WORK_DIR}/${a} ha)
    file(SHA256 ${WORK_DIR}/${b} hb)
    if(NOT ha STREQUAL hb)
        message(FATAL_ERROR "${a} and ${b} differ")
    endif()
endfunction()

tool(0 --help)
expect_match("${out}" "lantu-catalog pack TREE.json OUT.lt")

# pack, unpack, pack again: the same content.
tool(0 pack ${SAMPLE} a.lt)
tool(0 unpack a.lt)
file(WRITE ${WORK_DIR}/a.json "${out}")
expect_match("${out}" "\"textHex\": \"ff61626364\"")
expect_match("${out}" "\"text\": \"直通车推广\"")
tool(0 pack a.json b.lt)
tool(0 decode a.lt a.bin)
tool(0 decode b.lt b.bin)
expect_same_file(a.bin b.bin)

# encode and decode are each other's inverse.
tool(0 encode a.bin c.lt)
tool(0 decode c.lt c.bin)
expect_same_file(a.bin c.bin)

# The search as the viewer does it: lessons only, at character starts, in order.
tool(0 search a.lt abcd)
string(JSON count GET "${out}" count)
string(JSON first GET "${out}" results 0 value)
string(JSON second GET "${out}" results 1 index)
if(NOT count EQUAL 2 OR NOT first EQUAL 1001 OR NOT second EQUAL 2)
    message(FATAL_ERROR "search abcd gave:\n${out}")
endif()
# A pinyin query: the text's matches first, then the lessons whose titles
# spell it (直通车推广 as ztctg), each saying which way it matched.
tool(0 search a.lt "ZTC tg")
string(JSON count GET "${out}" count)
string(JSON value GET "${out}" results 0 value)
string(JSON matched GET "${out}" results 0 matched)
if(NOT count EQUAL 1 OR NOT value EQUAL 2001 OR NOT matched STREQUAL "pinyin")
    message(FATAL_ERROR "search \"ZTC tg\" gave:\n${out}")
endif()
tool(0 search a.lt abcd)
string(JSON matched GET "${out}" results 0 matched)
if(NOT matched STREQUAL "text")
    message(FATAL_ERROR "search abcd gave:\n${out}")
endif()
tool(2 search a.lt ab)
expect_match("${err}" "^搜索内容不得少于2个汉字或4个字符\n$")
tool(2 search a.lt "   ")
expect_match("${err}" "^操作错误！搜索内容不可为空！\n$")

# Files that are not catalogs, and arguments that are wrong.
foreach(command "unpack;x.lt" "search;x.lt;abcd" "decode;x.lt;x.bin")
    file(WRITE ${WORK_DIR}/x.lt "not a catalog at all\n")
    tool(1 ${command})
    expect_match("${err}" "x.lt: not a catalog file")
endforeach()
tool(1 unpack missing.lt)
expect_match("${err}" "cannot read missing.lt")
file(WRITE ${WORK_DIR}/bad.json "{\"items\": [{\"value\": \"7\"}]}")
tool(1 pack bad.json bad.lt)
expect_match("${err}" "bad.json: items\\[0\\].value: expected an integer")
file(WRITE ${WORK_DIR}/empty.json "{\"items\": []}")
tool(1 pack empty.json empty.lt)
expect_match("${err}" "no items")
tool(1 frobnicate)
expect_match("${err}" "unknown command")
tool(1 pack only-one-argument.json)
expect_match("${err}" "usage: lantu-catalog pack TREE.json OUT.lt")
