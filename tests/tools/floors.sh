#!/usr/bin/env bash
# tools/floors tells the includes that the architecture allows from those that it does not.
set -euo pipefail
floors=$(dirname "$0")/../../tools/floors

while read -r expected includes; do
  tree=$(mktemp -d)
  for include in $includes; do
    mkdir -p "$tree/$(dirname "${include%>*}")"
    echo "#include \"${include#*>}\"" >>"$tree/${include%>*}"
  done
  "$floors" "$tree" 2>/dev/null && found=allowed || found=refused
  rm -r "$tree"
  [[ $found == "$expected" ]] || { echo "$includes is $found" && exit 1; }
done <<'END'
allowed Classes/net/A.h>Classes/device/B.h Classes/net/A.h>engine/B.h sandbox/A.h>cscommon/B.h
allowed Classes/screens/tower/A.h>Classes/screens/tilemap/B.h
refused Classes/device/A.h>Classes/net/B.h
refused engine/A.h>cscommon/B.h
refused sandbox/A.h>platform/B.h
refused hosts/A.h>sandbox/B.h
refused Classes/screens/mail/A.h>Classes/screens/city/B.h
refused Classes/ui/A.h>Classes/ui/../app/B.h
refused engine/A.h>engine/B.h engine/B.h>engine/C.h engine/C.h>engine/A.h
END
