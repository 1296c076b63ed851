#!/usr/bin/env bash
# A journey that does not hold, and a bad command line, end with an error and say why.
set -euo pipefail
probe=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fails_with() {
  local message=$1 output
  shift
  if output=$("$probe" "$@" 2>&1) || [[ $output != *"$message"* ]]; then
    printf 'expected a failure with "%s", got:\n%s\n' "$message" "$output"
    exit 1
  fi
}

journey_fails_with() {
  local message=$1
  shift
  printf '%s\n' "$@" >"$scratch/case.journey"
  fails_with "$message" --journey "$scratch/case.journey" --shots "$scratch"
}

journey_fails_with 'case.journey:3: FAILED: expect presses 2' 'tap press' '' 'expect presses 2'
test -s "$scratch/failure.png"
journey_fails_with 'presses "0"' 'wait nothing' 'restart' 'wait press'
journey_fails_with 'the touch went to cover' 'tap covered'
journey_fails_with 'press[2] is not on screen' 'tap press 2'
journey_fails_with 'no text has the key "no_such_key"' 'tap missing-text'
journey_fails_with 'the game has ended' 'back' 'run 1'
journey_fails_with 'no step or condition is called tab' 'tab press'
journey_fails_with 'no synced value is called Gold' 'sandbox set Gold 1'
journey_fails_with 'must not run in a circle' 'include case'

fails_with 'File does not exist' --journey "$scratch/absent.journey"
fails_with 'cannot write to the home folder' --home "$scratch/case.journey/home"
fails_with 'the game could not start' --remote --content "$scratch" --journey \
  "$(dirname "$0")/journeys/touches.journey" --shots "$scratch"

# The script refuses a bad command line before it installs or builds anything.
play=$(dirname "$0")/../../play
if output=$(timeout 10 "$play" --player veteran --bogus 2>&1) ||
  [[ $output != *"no option --bogus"* ]]; then
  printf './play took a bad option, or did not say which:\n%s\n' "$output"
  exit 1
fi
