# The sanitizers' run-time settings for the checked build (sourced by
# scripts/test and scripts/fuzz; source it before running build/asan's
# binaries by hand). Any report stops the program with a failure; the
# suppression files beside this one name only faults inside system libraries.
sanitizers=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$sanitizers/ubsan.supp"
unset sanitizers
