#!/bin/sh
# Checks that the library exports every name of a list: each line of the list is one demangled
# name, written as the list's header describes; lines starting with # and blank lines are skipped.
# Each name that the library's dynamic symbol table lacks is reported, and then the check fails.
#
# usage: check_exported_members.sh NM LIBRARY LIST
set -eu

nm_tool=$1
library=$2
list=$3

exported=$(mktemp)
trap 'rm -f "$exported"' EXIT

# The library's defined dynamic symbols, spelled as the list spells them.
"$nm_tool" -DC --defined-only "$library" | sed -E \
    -e 's/^[0-9a-fA-F]+ +[A-Za-z] +//' \
    -e 's/\[abi:cxx11\]//g' \
    -e 's/icu_[0-9]+::/icu::/g' \
    -e 's/std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >/std::string/g' \
    -e 's/std::__cxx11::/std::/g' \
    -e 's/std::vector<(.*), std::allocator<\1 ?> >/std::vector<\1>/g' \
    -e 's/orvo::kelda::plugin::dromla:://g' > "$exported"

wanted=$(grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' "$list" | sed -e 's/[[:space:]]*$//' | sort -u)
if [ -z "$wanted" ]; then
    echo "the list $list names nothing"
    exit 1
fi

missing=$(printf '%s\n' "$wanted" | grep -Fxv -f "$exported" || true)
if [ -n "$missing" ]; then
    printf '%s\n' "$missing" | sed 's/^/missing export: /'
    echo "$(printf '%s\n' "$missing" | wc -l) listed name(s) not exported by $(basename "$library")"
    exit 1
fi
echo "all $(printf '%s\n' "$wanted" | wc -l) listed names are exported by $(basename "$library")"
