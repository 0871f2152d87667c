/*
 * Runs the platform tests with an empty list of start-up pairs.
 */
#include "tests/support/run_tests.h"

int main(int argc, char** argv) { return kalvor::RunTests(argc, argv, {}); }
