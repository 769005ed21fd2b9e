#!/bin/sh
# The list of what the library exports: every symbol of its own classes in the dynamic symbol
# table (members, static data, virtual tables, type information), one demangled name a line.
# Left out, because which of them a build emits differs between g++ and clang++, optimization
# levels and sanitizers: instances of the standard library's templates, and type information of
# any type whose virtual table the library does not export (that of a class without an out-of-line
# virtual member, of a function type), which a source emits only where it needs it.
#
# usage: tools/exported-members.sh LIBRARY [LIST]   writes the list (default: exported-members.txt
#                                                   of the project)
#        tools/exported-members.sh --check LIBRARY LIST
#                                                   fails on each listed name the library does not
#                                                   export, and on each exported one not listed
# NM names the nm program (default: nm).
set -eu
export LC_ALL=C

check=false
if [ "${1:-}" = "--check" ]; then
    check=true
    shift
fi
if [ $# -lt 1 ] || [ $# -gt 2 ] || { $check && [ $# -ne 2 ]; }; then
    sed -n 's/^# usage: /usage: /p; s/^#        /       /p' "$0" >&2
    exit 2
fi
library=$1
list=${2:-$(cd "$(dirname "$0")/.." && pwd)/exported-members.txt}

# Names as the list spells them: the library's namespace left out, the standard string and vector
# without their default arguments, no ABI tags, ICU's namespace without its version.
exported_names() {
    "${NM:-nm}" -DC --defined-only "$library" | sed -E \
        -e 's/^[0-9a-fA-F]+ +[A-Za-z] +//' \
        -e 's/\[abi:cxx11\]//g' \
        -e 's/icu_[0-9]+::/icu::/g' \
        -e 's/std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >/std::string/g' \
        -e 's/std::__cxx11::/std::/g' \
        -e 's/std::vector<(.*), std::allocator<\1 ?> >/std::vector<\1>/g' \
        -e 's/orvo::kelda::plugin::dromla:://g' |
        grep -Ev '^((typeinfo name|typeinfo|vtable|VTT|guard variable) for |(non-virtual |virtual |covariant return )?thunk to )?([^:(]* )?(std|__gnu_cxx)::' |
        awk '{ name[NR] = $0; if (sub(/^vtable for /, "")) vtable[$0] = 1 }
            END {
                for (i = 1; i <= NR; i++) {
                    type = name[i]
                    if (sub(/^typeinfo (name )?for /, "", type) && !(type in vtable)) continue
                    print name[i]
                }
            }' |
        sort -u
}

exported=$(mktemp)
listed=$(mktemp)
trap 'rm -f "$exported" "$listed"' EXIT
exported_names > "$exported"
if [ ! -s "$exported" ]; then
    echo "no exported names read from $library" >&2
    exit 1
fi

if ! $check; then
    {
        echo "# What the library exports, written by tools/exported-members.sh from the built library;"
        echo "# a test fails when the two differ. After changing what the library exports, rebuild it"
        echo "# and run: bash tools/exported-members.sh build/libDromlaPluginUtilities.so"
        echo "#"
        echo "# Names are spelled as \`nm -DC\` prints them, shorter: without the library's namespace"
        echo "# orvo::kelda::plugin::dromla, std::string and std::vector<T> without their default"
        echo "# arguments, icu:: without its version, no [abi:cxx11] tags."
        cat "$exported"
    } > "$list"
    echo "wrote $(wc -l < "$exported") names to $list"
    exit 0
fi

grep -v -e '^#' -e '^[[:space:]]*$' "$list" | sort -u > "$listed"
comm -13 "$exported" "$listed" | sed 's/^/missing export: /'
comm -23 "$exported" "$listed" | sed 's/^/unlisted export: /'
missing=$(comm -13 "$exported" "$listed" | wc -l)
unlisted=$(comm -23 "$exported" "$listed" | wc -l)
if [ "$missing" -ne 0 ] || [ "$unlisted" -ne 0 ]; then
    echo "$(basename "$library") and $list differ: $missing listed name(s) not exported," \
        "$unlisted exported name(s) not listed"
    echo "if the library is right, rebuild it and run: bash tools/exported-members.sh LIBRARY"
    exit 1
fi
echo "$(basename "$library") exports exactly the $(wc -l < "$listed") names of $list"
