#!/bin/sh
# Checks that every test program whose sources start a thread carries the label "threads", the
# label ThreadSanitizer's run selects by: a threaded test outside it would never run under
# ThreadSanitizer.
#
# usage: check_thread_labels.sh SOURCES ROOT
# SOURCES has one line per source: program, its labels separated by commas ("-" for none), the
# source's path. ROOT is the folder the tests' includes are written from: a test area's header that
# a source includes ("tests/model/X.h") is read with the source, as a fixture there may start the
# threads. Test support's headers are not read: its ways to start a thread are named below.
set -eu

sources=$1
root=$2

# What starts a thread: the standard thread types and async, POSIX threads, TBB's parallel
# algorithms, the tests' start gate for threads, and the stand-in GUI executive, whose work thread
# runs posted work.
pattern='std::j?thread([^:]|$)|std::async|pthread_create|tbb::(parallel_|task_group|task_arena)|runTogether\(|SimulatedGuiExecutive|guiExecutive\('

# The first line of $1 that starts a thread, as "path:line:text"; fails when there is none.
first_thread_start() {
    found=$(grep -EnH "$pattern" "$1" | head -n 1) && [ -n "$found" ] && echo "$found"
}

status=0
while read -r program labels source; do
    case ",$labels," in *,threads,*) continue ;; esac
    found=$(first_thread_start "$source") || found=""
    if [ -z "$found" ]; then
        headers=$(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\(tests/[^"]*\)".*|\1|p' "$source")
        for header in $headers; do
            case $header in tests/support/*) continue ;; esac
            if [ -f "$root/$header" ] && found=$(first_thread_start "$root/$header"); then break; fi
            found=""
        done
    fi
    if [ -n "$found" ]; then
        echo "$program starts a thread in $source but lacks the label threads:"
        echo "    at $found"
        status=1
    fi
done <"$sources"
if [ "$status" -eq 0 ]; then echo "every test program starting a thread is labelled threads"; fi
exit "$status"
