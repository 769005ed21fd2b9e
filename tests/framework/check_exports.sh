#!/bin/sh
# Checks the dynamic symbol table of the library: it must define nothing of the host's kernel or
# service cache (those belong to the host's own libraries; a copy in the library would split the
# host's state in two). What the library exports is checked against exported-members.txt.
#
# usage: check_exports.sh NM LIBRARY
set -eu

nm_tool=$1
library=$2

symbols=$("$nm_tool" -DC --defined-only "$library" | sed -E 's/^[0-9a-fA-F]+ +[A-Za-z] +//')
status=0

# The entity each symbol names: special prefixes and the parameter list stripped, so that a
# parameter type such as `ZEL::ZELException_24 const&` of the library's own members is no match.
entities=$(printf '%s\n' "$symbols" |
    sed -E -e 's/^(typeinfo name for|typeinfo for|vtable for|VTT for|guard variable for) //' \
        -e 's/^(non-virtual thunk to|virtual thunk to|covariant return thunk to) //' \
        -e 's/\(.*$//')

# Host classes and functions, as qualified names: the name itself or any member of it; an
# optional return type (of a template function) may precede it.
host='(ZEL::(ZELAny_24_8|ZELMarshaller_24_8|ZELResult_24_8|ZELTypeCode_24_8|ZELException_24'
host="$host|ZELUserException_24|ZELSystemException_24|StringUtilityInstance_24_8"
host="$host|StringUtility|Threading|Sequence|StandIn|Framework::ZELServiceSlot"
host="$host|getCachedTypeCode_24_8|getCachedTypeCodeInit_24_8|getTC_[A-Za-z0-9_]+"
host="$host|Framework::getServiceManagerInterface_24_8|Framework::getKernelAccessInterface_24_8"
host="$host|detail::(TypeCodeData|ResultData|KernelState|kernelState))"
host="$host|orvo::kelda::appfw::Corvelle)"
found=$(printf '%s\n' "$entities" | grep -E "(^| )$host(::|$)" || true)
if [ -n "$found" ]; then
    echo "the library defines symbols of the host platform:"
    printf '%s\n' "$found" | sort -u | sed 's/^/  /'
    status=1
fi

if [ "$status" -eq 0 ]; then
    echo "exports of $(basename "$library") are clean"
fi
exit "$status"
