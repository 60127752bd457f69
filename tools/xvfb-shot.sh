#!/usr/bin/env bash
# Starts the program on a virtual display and saves a picture of the whole screen after a few seconds.
# Needs xvfb, x11-apps and netpbm. Usage: tools/xvfb-shot.sh out.png [seconds]
set -euo pipefail
out=${1:?usage: $0 out.png [seconds]}
wait=${2:-2}
here=$(cd "$(dirname "$0")/.." && pwd)
xvfb-run -a -s "-screen 0 800x600x24" bash -c "
  '$here/build/src/evaluacion' & pid=\$!
  sleep $wait
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > '$out'
  kill \$pid"
