REM •¶Žš‚Ì’†S‚É‰~‚ðì}imojicirclej
REM #jww
REM #cd
REM #bz
REM #e
mojicircle.exe
