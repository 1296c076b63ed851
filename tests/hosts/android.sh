#!/usr/bin/env bash
# Loads the Android host's library in a real JVM and runs android/org/sixfold/Loader.java.
set -euo pipefail
library=$1 sandbox=$2 content=$3
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

javac -d "$scratch" "$here"/android/org/sixfold/*.java \
  "$here"/../../hosts/android/java/org/sixfold/*.java

# A sanitized library needs its runtime loaded ahead of the JVM, which handles faults of its own and
# never frees its memory.
LD_PRELOAD=$(ldd "$library" | awk '/libasan|libstdc\+\+/ { printf "%s ", $3 }') \
  ASAN_OPTIONS=handle_segv=0:detect_leaks=0 SDL_AUDIODRIVER=dummy \
  java -Xcheck:jni -Djava.library.path="$(dirname "$library")" -cp "$scratch" \
  org.sixfold.Loader "$sandbox" "$content" "$scratch"
