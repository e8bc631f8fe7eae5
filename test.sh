#!/usr/bin/env bash
# Builds Zorvan and runs every test, on Debian 12: installs the Debian packages that are
# missing, then runs these stages in order and stops at the first that fails.
#
#   checks    clang-format over every C++ source, shellcheck over every script, and
#             clang-tidy (the checks in .clang-tidy) over the engine and the game
#   default   configure, build and run every CTest test of the ci preset (the default
#             preset with the example games of examples/, the tests and warnings as
#             errors): the engine, game and example tests (each case alone, and each
#             program whole in one process), and the real-window tests under Xvfb
#   engine    the engine's reference (Doxygen, a warning fails it), then the example games
#             built against the engine installed into a scratch prefix (find_package),
#             their headless tests, and a game of each in a real window under Xvfb; and this
#             checkout configured as another project's add_subdirectory() sees it
#   asan      the default stage's tests with AddressSanitizer and
#             UndefinedBehaviorSanitizer
#   tsan      ThreadSanitizer over the engine's tests (in one process) and the batched
#             renderer's thread, which the render-identity test drives under Xvfb
#   fuzz      build the fuzzers with clang, then run the sprite-file, the
#             sound-file and the recording fuzzers for 30 seconds each, two at a time
#   package   make the Debian package, check it with lintian, install it with apt-get,
#             play the installed game, purge it and check that nothing of it is left
#   windows   cross-build zorvan.exe and its zip with MinGW-w64 (SFML from the vendored
#             source archive), then run the window tests against zorvan.exe under Wine
#             on Xvfb and measure the game loop's pass lengths there
#
# Every build here, the Windows one too, takes the project's own warnings as errors (the
# ci preset sets it, the others are configured so); a build by hand with the default
# preset keeps them warnings. Third-party code built from source (SFML for Windows) keeps
# its own warnings, never as errors.
#
# ./test.sh --quick runs only the checks, the default and engine stages and the Windows
# build, without Wine.
# The Windows build takes SFML's source archive from $ZV_VENDOR_DIR (../shared/vendor
# beside this folder unless set); nothing is downloaded.
set -euo pipefail
cd "$(dirname "$0")"
root_dir=$(pwd)

usage() {
  echo "usage: $0 [--quick]"
  echo "  (no option)  every stage: checks, default, engine, asan, tsan, fuzz, package, windows"
  echo "  --quick      only the checks, the default and engine stages and the Windows build, without Wine"
}

quick=0
for arg in "$@"; do
  case $arg in
    --quick) quick=1 ;;
    -h | --help) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
  esac
done

jobs=$(nproc)
fuzz_seconds=30

stage=setup
started=$SECONDS
passed=()

on_exit() {
  local status=$?
  if ((status != 0)); then
    echo >&2
    echo "test.sh: FAILED in stage '$stage' (exit code $status)" >&2
    if ((${#passed[@]} > 0)); then
      echo "test.sh: stages passed before it: ${passed[*]}" >&2
    fi
  fi
}
trap on_exit EXIT

begin() {
  stage=$1
  echo
  echo "==== test.sh: stage $stage: $2"
}

end() {
  passed+=("$stage")
  echo "==== test.sh: stage $stage passed ($((SECONDS - started)) s since the start)"
}

source tools/install-missing.bash

# The build (the same list as ./play.sh), then what the tests drive the game with.
packages=(cmake g++ make libsfml-dev libx11-dev libasound2-dev fonts-inconsolata libgtest-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick x11-utils libgl1-mesa-dri valgrind strace g++-mingw-w64-x86-64 wine wine64
  desktop-file-utils clang-format clang-tidy shellcheck doxygen libxml2-utils gnuplot-nox)
if ((quick == 0)); then
  packages+=(clang libclang-rt-14-dev dpkg-dev file lintian)
fi

begin packages "Debian packages"
install_missing "${packages[@]}"
end

# Without a sound card OpenAL cannot make sound buffers; its null driver can.
export ALSOFT_DRIVERS=null

# configure PRESET: the project's own code may not warn in this run.
configure() {
  cmake --preset "$1" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
}

begin checks "clang-format, shellcheck and clang-tidy"
# Every C and C++ source of the repository, formatted as .clang-format says.
git ls-files -z '*.cpp' '*.h' '*.hpp' '*.c' | xargs -0 clang-format --dry-run -Werror
# Every shell script; the installed launcher is a POSIX sh script.
git ls-files -z '*.sh' '*.bash' .ci/run | xargs -0 -n 4 -P "$jobs" shellcheck -x
shellcheck -s sh packaging/zorvan.in
# The engine's core and its backends include each other's headers in one file alone.
tools/check-backend-includes.sh
# clang-tidy reads the compile commands of the ci preset's configuration; the engine's
# tests are tests, as those of the game, and not its code.
configure ci
run-clang-tidy -quiet -p build/ci -j "$jobs" "$root_dir/(engine/(?!tests/)|game/)"
end

# run_preset PRESET: configure, build everything and run every test of one preset.
run_preset() {
  configure "$1"
  cmake --build --preset "$1" -j "$jobs"
  # The window tests share one lock, so they run one at a time (beside the long game).
  ctest --preset "$1" -j "$jobs" --no-tests=error
}

begin default "the ci preset: build and every test"
run_preset ci
end

begin engine "the engine's reference, and the example games built as another project builds them"
mkdir -p build && doxygen docs/Doxyfile
echo "test.sh: the reference is in build/reference/html"
engine_prefix=$root_dir/build/engine-prefix
rm -rf "$engine_prefix"
cmake --install build/ci --component dev --prefix "$engine_prefix"
tests/example/consumer.sh --prefix "$engine_prefix" build/example \
  --window build/ci/shots
# The default stage built the examples on this tree's engine and ran their tests; here the
# tree, added by another project, configures as the engine alone.
tests/example/consumer.sh --source "$root_dir" build/example-source --configure-only
end

if ((quick == 0)); then
  begin asan "the asan preset: build and every test under the sanitizers"
  run_preset asan
  end

  begin tsan "the tsan preset: the engine's tests and the renderer's thread under ThreadSanitizer"
  run_preset tsan
  end

  begin fuzz "the sprite-file, sound-file and recording fuzzers for $fuzz_seconds s each, two at a time"
  configure fuzz
  # The fuzzers and the engine they read files with; clang-tidy has parsed the rest of the
  # tree with clang in the checks stage.
  cmake --build --preset fuzz -j "$jobs" --target fuzz_sprite fuzz_sound fuzz_recording
  # fuzz TARGET MAX_LEN: one fuzzer for its time, on inputs up to MAX_LEN bytes, past
  # its reader's limits. New inputs go to a scratch copy of the seeds, with a seed made
  # here for each that is too large to keep in the tree; the committed corpus is only
  # read. The fuzzer runs in a directory of its own, where crash, leak and timeout inputs
  # are kept for a look afterwards.
  fuzz() {
    local target=$1 max_len=$2 work=$root_dir/build/fuzz/work-$1 status=0
    [[ -d fuzz/corpus/$target ]] || {
      echo "test.sh: the seed corpus fuzz/corpus/$target is missing" >&2
      return 1
    }
    rm -rf "$work"
    mkdir -p "$work/corpus" "$work/artifacts"
    cp -R "fuzz/corpus/$target/." "$work/corpus/"
    case $target in
      # A sprite row longer than the reader keeps (64 KiB).
      sprite) { printf 'frames 1\nwidth 1\nheight 1\ncolor red\n'; head -c 70000 /dev/zero | tr '\0' '*'
        printf '\nend\neof\n'; } >"$work/corpus/row-past-the-limit.txt" ;;
      # A recording of more lines than a recording may have (2,000,000).
      recording) { sed -n '1,6p' fuzz/corpus/recording/hand-written.zvrec; head -c 2000000 /dev/zero |
        tr '\0' '\n'; } >"$work/corpus/lines-past-the-limit.zvrec" ;;
    esac
    (
      cd "$work"
      UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$root_dir/build/fuzz/fuzz_$target" -max_total_time="$fuzz_seconds" -timeout=5 -max_len="$max_len" \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
        "$work/corpus" "$root_dir/fuzz/corpus/$target" >"$work/output.txt" 2>&1
    ) || status=$?
    # Two fuzzers run at once, so each one's output goes to a file of its own: its figures
    # are shown when it passed, its last lines when it failed.
    if ((status == 0)); then
      sed -n "s/^\(Done .*\|stat::.*\)/fuzz_$target: \1/p" "$work/output.txt"
    else
      tail -n 60 "$work/output.txt" >&2
      echo "test.sh: fuzz_$target stopped with exit code $status; inputs kept in $work/artifacts:" >&2
      ls -l "$work/artifacts" >&2 || true
    fi
    return "$status"
  }
  # Two side by side on two cores, the third after the first of them: the stage lasts
  # two fuzzers' time, not three.
  fuzz sprite 70000 &
  first=$!
  fuzz recording 2100000 &
  second=$!
  failed=0
  wait "$first" || failed=1
  fuzz sound 65536 || failed=1
  wait "$second" || failed=1
  ((failed == 0)) || exit 1
  end

  begin package "the Debian package: lintian, apt-get install, the installed game, purge"
  tests/install/package.sh build/ci
  end
fi

begin windows "zorvan.exe with MinGW-w64, its zip, and the window tests under Wine"
# The first folder that holds the archive: $ZV_VENDOR_DIR, or ../shared/vendor beside
# this checkout.
sfml_archive=
for vendor_dir in ${ZV_VENDOR_DIR:+"$ZV_VENDOR_DIR"} "$root_dir/../shared/vendor"; do
  if [[ -f $vendor_dir/SFML-2.5.1.tar.gz ]]; then
    sfml_archive=$vendor_dir/SFML-2.5.1.tar.gz
    break
  fi
done
[[ -n $sfml_archive ]] || {
  echo "test.sh: no SFML-2.5.1.tar.gz in \$ZV_VENDOR_DIR or ../shared/vendor beside this checkout" >&2
  exit 1
}
# The vendored archive, with the hash its README gives: SFML's 2.5.1 source with only
# the MinGW-w64 x64 external libraries among the prebuilt ones.
cmake --preset windows -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DZV_SFML_URL="$sfml_archive" \
  -DZV_SFML_SHA256=c4f09160bf63b37aef395b1befdf5cc66f702517ec0e5f3e3b5cc366fc655d66
cmake --build --preset windows -j "$jobs" --target all package
windows_dir=$root_dir/build/windows
# The zip's name carries the project's version, as the Debian package's does.
version=$(sed -n 's/^project(Zorvan VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
tests/windows/check_zip.sh "$windows_dir/Zorvan-$version-win64.zip" "$windows_dir/unzipped"
if ((quick == 0)); then
  # The prefix is made once and kept in the build folder.
  tests/windows/make-prefix.sh "$windows_dir/wine-prefix"
  export WINEPREFIX=$windows_dir/wine-prefix
  # The round trip replays a game played by the Linux build: recordings are portable.
  ZV_SHOTS_DIR=$windows_dir/shots ZV_LINUX_ZORVAN=$root_dir/build/ci/run/zorvan \
    tests/windows/run-window-tests.sh "$windows_dir/run/zorvan.exe"
  # The zorvan.exe of the zip, unpacked elsewhere, starts as well.
  ZV_SHOTS_DIR=$windows_dir/shots bash tests/window/window_opens.sh \
    "$windows_dir/unzipped/Zorvan-$version-win64/zorvan.exe"
  tests/windows/pass_lengths.sh "$windows_dir/run/pass-lengths.exe"
  unset WINEPREFIX
fi
end

stage=finished
echo
echo "test.sh: every stage passed: ${passed[*]} ($((SECONDS - started)) s)"
