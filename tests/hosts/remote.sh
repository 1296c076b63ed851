#!/usr/bin/env bash
# Against servers that answer in their own time, each step waits for the answers that it needs.
set -euo pipefail
game=$1
sandbox=$2
content=$3
scratch=$(mktemp -d)
mkfifo "$scratch/console"
"$sandbox" --home "$scratch/servers" --content "$content" <"$scratch/console" >"$scratch/answers" &
exec 3>"$scratch/console"
trap 'exec 3>&-; wait; rm -rf "$scratch"' EXIT

for _ in {1..600}; do
  grep -q '^ok ready' "$scratch/answers" && break
  sleep 0.1
done
# Every game request is answered half a second late.
echo 'delay 0.5' >&3

printf '%s\n' 'include hub' 'expect dylab_MoneyDiamond 20000' \
  'tap dybtn_buyCoin' 'tap dybtn_queding' 'tap dybtn_buyCoin' 'tap dybtn_queding' \
  'expect dylab_MoneyDiamond 19960' >"$scratch/remote.journey"
"$game" --remote --content "$scratch/servers" --home "$scratch/home" --player veteran \
  --journey "$scratch/remote.journey" --shots "$scratch/shots"
