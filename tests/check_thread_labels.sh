#!/bin/sh
# Checks that every test program whose sources start a thread carries the label "threads", the
# label ThreadSanitizer's run selects by: a threaded test outside it would never run under
# ThreadSanitizer.
#
# usage: check_thread_labels.sh SOURCES
# SOURCES has one line per source: program, its labels separated by commas ("-" for none), the
# source's path.
set -eu

# What starts a thread: the standard thread types and async, POSIX threads, TBB's parallel
# algorithms, the tests' start gate for threads, and the stand-in GUI executive, whose work thread
# runs posted work.
pattern='std::j?thread([^:]|$)|std::async|pthread_create|tbb::(parallel_|task_group|task_arena)|runTogether\(|SimulatedGuiExecutive|guiExecutive\('

status=0
while read -r program labels source; do
    case ",$labels," in *,threads,*) continue ;; esac
    if found=$(grep -En "$pattern" "$source" | head -n 1) && [ -n "$found" ]; then
        echo "$program starts a thread in $source but lacks the label threads:"
        echo "    line $found"
        status=1
    fi
done <"$1"
if [ "$status" -eq 0 ]; then echo "every test program starting a thread is labelled threads"; fi
exit "$status"
