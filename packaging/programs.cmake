# The programs that get a menu entry, an icon, a line in the manual page
# and a sample run in the package test. One line each:
#
#   zelvoria_desktop_program(NAME "Menu name" "What it is" "Categories;" [HIDDEN])
#
# HIDDEN leaves the program out of the menus (the test card).
# NAME is the program's word in apps/programs.cpp; a line whose program is
# not in that table yet is skipped, so a program's line can land before the
# program does. Its icon is assets/icons/NAME.grid and its sample run
# packaging/shots/NAME.txt (a runner script ending on a typical screen).
zelvoria_desktop_program(dorvane "Dorvane" "Desk calendar with reminders and alarms" "Office;Calendar;")
zelvoria_desktop_program(stackrum "Stackrum" "Falling-blocks game" "Game;BlocksGame;")
zelvoria_desktop_program(corrazo "Corrazo" "Slot machine" "Game;ArcadeGame;")
zelvoria_desktop_program(kivetra "Kivetra" "Switcher of AUTOEXEC and CONFIG files" "Utility;")
zelvoria_desktop_program(testcard "Zelvoria Test Card" "Checks the window, keys, mouse and sound" "Utility;" HIDDEN)
