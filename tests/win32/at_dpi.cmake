# Runs a test program with the system's DPI set to DPI for its run, then sets
# it back to 96, the DPI the rest of the suite runs at. Under Wine each program
# reads the DPI when it starts. Arguments: PROGRAM, DPI, EMULATOR (may be empty).
function(set_dpi dpi)
    foreach(key "HKCU\\Control Panel\\Desktop"
                "HKLM\\System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts")
        # Into a file, never a pipe: the first reg of a prefix starts services
        # that keep a pipe open.
        execute_process(COMMAND ${EMULATOR} reg add ${key} /v LogPixels /t REG_DWORD /d ${dpi} /f
                        OUTPUT_FILE /dev/null ERROR_FILE /dev/null RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "could not set LogPixels under ${key}")
        endif()
    endforeach()
endfunction()

set_dpi(${DPI})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} RESULT_VARIABLE result)
set_dpi(96)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} at ${DPI} DPI: ${result}")
endif()
