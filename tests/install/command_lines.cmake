# The programs' command lines that need no display: help, version, refusals.
# Expects VIEWER, TOOL and VERSION.
function(run expected_exit expected_out expected_err program)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                --unset=QT_QPA_PLATFORM ${program} ${ARGN}
        RESULT_VARIABLE exit OUTPUT_VARIABLE out ERROR_VARIABLE err)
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
run(0 "^lantu-catalog ${version}\n$" "^$" ${TOOL} --version)
run(0 "lantu-catalog --version" "^$" ${TOOL} --help)
