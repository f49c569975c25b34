# The Windows programs zipped as scripts/release zips them: the build's
# install packed by ZIPPER, unpacked into an empty folder, holding exactly the
# two programs, each of which starts there (through the emulator where there
# is one) and tells the version. Arguments: PYTHON, ZIPPER, BUILD_DIR,
# WORK_DIR, VERSION, EMULATOR (may be empty).
function(check what)
    execute_process(${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what} failed (${result}):\n${output}${error}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(folder lantu-${VERSION})
set(zip ${WORK_DIR}/${folder}-windows.zip)
check("installing" COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/tree/${folder})
check("zipping" COMMAND ${PYTHON} ${ZIPPER} ${WORK_DIR}/tree ${zip})
file(MAKE_DIRECTORY ${WORK_DIR}/unpacked)
check("unpacking" COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} WORKING_DIRECTORY ${WORK_DIR}/unpacked)

file(GLOB_RECURSE unpacked RELATIVE ${WORK_DIR}/unpacked ${WORK_DIR}/unpacked/*)
list(SORT unpacked)
if(NOT unpacked STREQUAL "${folder}/lantu-catalog.exe;${folder}/lantu.exe")
    message(FATAL_ERROR "the zip holds ${unpacked}, not the two programs")
endif()

string(REPLACE "." "\\." version "${VERSION}")
foreach(program lantu lantu-catalog)
    check("${program}.exe --version"
          COMMAND ${EMULATOR} ${WORK_DIR}/unpacked/${folder}/${program}.exe --version)
    if(NOT output MATCHES "^${program} ${version}\r?\n$")
        message(FATAL_ERROR "${program}.exe --version said: ${output}")
    endif()
endforeach()
