# The Windows installer, made by CPack's NSIS generator (`cpack -G NSIS` in
# the build folder): both programs, a Start-menu entry for the viewer and the
# .lt file type. The 64-bit build makes a 64-bit installer (the machines that
# run no 32-bit programs test it); the shipped one is 32-bit.
install(TARGETS lantu lantu-catalog RUNTIME DESTINATION .)

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME lantu)
set(CPACK_PACKAGE_VENDOR lantu)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "澜途视频: a viewer for online training courses")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Lantu")
set(CPACK_PACKAGE_EXECUTABLES lantu "澜途视频")
# The Start-menu entry points where the programs are, not at CPack's bin/.
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# The title and the installed programs' entry name the version
# (CPACK_PACKAGE_VERSION, the project's, is the entry's DisplayVersion); the
# Start-menu folder does not, so that a new version's shortcuts replace the
# old ones.
set(CPACK_NSIS_PACKAGE_NAME "澜途视频 ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "澜途视频 ${PROJECT_VERSION}")
set(CPACK_NSIS_INSTALLED_ICON_NAME lantu.exe)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(nsis_target "Target amd64-unicode")
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(CPACK_SYSTEM_NAME win64)
else()
    set(nsis_target "Unicode true")
    set(CPACK_SYSTEM_NAME win32)
endif()
# The files' own times stay out of the installer, so that the same programs
# give the same installer; installed files take the time they were installed.
set(CPACK_NSIS_DEFINES "${nsis_target}\nSetDateSave off\n!define MUI_STARTMENUPAGE_DEFAULTFOLDER 澜途视频\n!include ${CMAKE_CURRENT_SOURCE_DIR}/file_type.nsh\n!include ${CMAKE_CURRENT_SOURCE_DIR}/document_mode.nsh")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!insertmacro LantuRegisterFileType")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "!insertmacro LantuUnregisterFileType\n!insertmacro LantuForgetDocumentMode")
include(CPack)
