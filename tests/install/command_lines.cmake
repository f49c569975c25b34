# The programs' command lines that need no display: help, version, refusals.
# Expects VIEWER and VERSION; TOOL is checked when given. A Windows viewer runs
# under EMULATOR and ends its lines as Windows does.
function(run expected_exit expected_out expected_err program)
    if(EMULATOR)
        set(command ${EMULATOR} ${program} ${ARGN})
    else()
        set(command ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                    --unset=QT_QPA_PLATFORM ${program} ${ARGN})
    endif()
    execute_process(COMMAND ${command}
        RESULT_VARIABLE exit OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REPLACE "\r\n" "\n" out "${out}")
    string(REPLACE "\r\n" "\n" err "${err}")
    if(NOT exit EQUAL expected_exit OR NOT out MATCHES "${expected_out}"
       OR NOT err MATCHES "${expected_err}")
        message(SEND_ERROR "${program} ${ARGN}: exit ${exit}, expected ${expected_exit}\n"
                           "out: ${out}\nerr: ${err}")
    endif()
endfunction()

string(REPLACE "." "\\." version "${VERSION}")
run(0 "^Usage: lantu \\[FILE\\.lt\\]\n.*--version" "^$" ${VIEWER} --help)
run(0 "^lantu ${version}\n$" "^$" ${VIEWER} --version)
# Any other option is refused in one line: Qt's own, and one after a file too.
function(refused option)
    run(2 "^$" "^lantu: unknown option \"${option}\" \\(see lantu --help\\)\n$" ${VIEWER} ${ARGN})
endfunction()
refused(--verbose --verbose)
refused(-h -h)
refused(-platform -platform offscreen)
refused(--full-screen courses.lt --full-screen)
if(TOOL)
    run(0 "^lantu-catalog ${version}\n$" "^$" ${TOOL} --version)
    run(0 "lantu-catalog --version" "^$" ${TOOL} --help)
endif()
