; The viewer asks Windows, per user, for the current document mode of its
; browser controls (a value under its own file name); uninstalling takes the
; value back for the user who uninstalls.

!macro LantuForgetDocumentMode
  DeleteRegValue HKCU "Software\Microsoft\Internet Explorer\Main\FeatureControl\FEATURE_BROWSER_EMULATION" "lantu.exe"
!macroend
