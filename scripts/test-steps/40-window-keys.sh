# The window with real key events: the default build's window tests under
# Xvfb, typed with xdotool, and the whole program taking F1 and Ctrl+A on its
# "press any key" screens; and the window's picture read back with xwd.
# after: 10-gcc
# alone
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

build_all
# -noreset: the tests open and close several windows in turn, and a server
# that resets when its last client leaves refuses the next one meanwhile.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$BUILD/tests/divotcraft_x_tests"
