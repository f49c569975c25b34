; The catalog file type for the installer: a double-clicked .lt file opens in
; the viewer, as if it had been dropped onto its window.

!macro LantuRegisterFileType
  WriteRegStr HKCR ".lt" "" "Lantu.Catalog"
  WriteRegStr HKCR "Lantu.Catalog" "" "澜途视频课程目录"
  WriteRegStr HKCR "Lantu.Catalog\DefaultIcon" "" "$INSTDIR\lantu.exe,0"
  WriteRegStr HKCR "Lantu.Catalog\shell\open\command" "" '"$INSTDIR\lantu.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

; The type is removed only while it is still ours.
!macro LantuUnregisterFileType
  ReadRegStr $0 HKCR ".lt" ""
  StrCmp $0 "Lantu.Catalog" 0 +2
    DeleteRegKey HKCR ".lt"
  DeleteRegKey HKCR "Lantu.Catalog"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend
