# Makes the installer with CPack, installs silently into a folder of its own
# (through the emulator where there is one), checks the programs (they start
# and tell the version), the Start-menu entry, the .lt file type and the
# installed programs' entry, then uninstalls and checks that they are gone.
# Arguments: CPACK, BUILD_DIR, VERSION, EMULATOR (may be empty).
set(target_dir "C:\\lantu-installer-test")
set(uninstall_key "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lantu")
string(REPLACE "." "\\." version "${VERSION}")

function(run)
    execute_process(COMMAND ${EMULATOR} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_QUIET)
    set(result "${result}" PARENT_SCOPE)
    set(output "${output}" PARENT_SCOPE)
endfunction()

function(expect_output what)
    if(NOT output MATCHES "${what}")
        message(FATAL_ERROR "expected ${what} in:\n${output}")
    endif()
endfunction()

file(GLOB old_installers ${BUILD_DIR}/lantu-*.exe)
if(old_installers)
    file(REMOVE ${old_installers})
endif()
execute_process(COMMAND ${CPACK} -G NSIS WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE made OUTPUT_VARIABLE made_output)
file(GLOB installer ${BUILD_DIR}/lantu-*.exe)
if(NOT made EQUAL 0 OR NOT installer)
    message(FATAL_ERROR "cpack made no installer:\n${made_output}")
endif()

run(${installer} /S /D=${target_dir})
run(cmd /c dir /b ${target_dir})
expect_output("lantu.exe")
expect_output("lantu-catalog.exe")
run(${target_dir}\\lantu.exe --version)
expect_output("^lantu ${version}\r?\n$")
run(${target_dir}\\lantu-catalog.exe --version)
expect_output("^lantu-catalog ${version}\r?\n$")
run(reg query ${uninstall_key} /v DisplayVersion)
expect_output("DisplayVersion +REG_SZ +${version}\r?\n")
run(reg query ${uninstall_key} /v DisplayName)
expect_output("DisplayName +REG_SZ +[^\n]* ${version}\r?\n")
run(reg query "HKCR\\.lt")
expect_output("Lantu.Catalog")
run(reg query "HKCR\\Lantu.Catalog\\shell\\open\\command")
expect_output("\"C:\\\\lantu-installer-test\\\\lantu.exe\" \"%1\"")
run(cmd /c dir /s /b "%ProgramData%\\Microsoft\\Windows\\Start Menu\\Programs\\*.lnk")
expect_output("Uninstall.lnk")
string(REGEX MATCHALL "[^\n]*\\.lnk" shortcuts "${output}")
list(LENGTH shortcuts count)
if(count LESS 2)
    message(FATAL_ERROR "no Start-menu entry beside the uninstaller's:\n${output}")
endif()

# The viewer's entry opens the installed viewer; read from Wine's prefix,
# where the test runs under Wine.
if(DEFINED ENV{WINEPREFIX})
    file(GLOB_RECURSE entries "$ENV{WINEPREFIX}/drive_c/ProgramData/Microsoft/Windows/Start Menu/*.lnk")
    list(FILTER entries EXCLUDE REGEX "Uninstall\\.lnk$")
    file(STRINGS "${entries}" targets REGEX "lantu\\.exe$")
    list(FIND targets "C:\\lantu-installer-test\\lantu.exe" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the Start-menu entry ${entries} opens ${targets}")
    endif()
endif()

# As the viewer leaves it once it has run.
set(emulation_key
    "HKCU\\Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\FEATURE_BROWSER_EMULATION")
execute_process(COMMAND ${EMULATOR} reg add ${emulation_key} /v lantu.exe /t REG_DWORD /d 11001 /f
                OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
run(reg query ${emulation_key} /v lantu.exe)
expect_output("0x2af9")

run(${target_dir}\\Uninstall.exe /S _?=${target_dir})
run(reg query ${emulation_key} /v lantu.exe)
if(result EQUAL 0)
    message(FATAL_ERROR "the document mode value stayed after uninstalling:\n${output}")
endif()
run(reg query "HKCR\\Lantu.Catalog")
if(result EQUAL 0)
    message(FATAL_ERROR "the file type stayed after uninstalling")
endif()
run(reg query ${uninstall_key})
if(result EQUAL 0)
    message(FATAL_ERROR "the installed programs' entry stayed after uninstalling:\n${output}")
endif()
run(cmd /c dir /b ${target_dir})
if(output MATCHES "lantu.exe")
    message(FATAL_ERROR "the viewer stayed after uninstalling:\n${output}")
endif()
