REM --> x <-- | y
:LOOP
ECHO x | TYPE
TYPE < F.BAT > NUL
PAUSE
GOTO LOOP
