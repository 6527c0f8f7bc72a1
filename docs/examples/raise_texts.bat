REM •¶š‚ğ}¡‚Å 2mm ã‚ÖˆÚ“®iraise_textsj
REM #jww
REM #cd
REM #bz
REM #e
raise_texts.exe 2 %*
