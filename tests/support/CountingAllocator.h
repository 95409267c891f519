#pragma once
// This test program replaces the global operator new with one that can count its calls, so that a test can
// show that a stretch of code allocates nothing. The replacement lives in its own file: where the compiler
// sees the body of the replaced operator delete at a call site, it inlines the free() and then takes it for a
// mismatch with the operator new it cannot see into (-Wmismatched-new-delete).

namespace ks::test {

// Counting starts from zero; stopCountingAllocations returns the calls since the start.
void startCountingAllocations();
int stopCountingAllocations();

}  // namespace ks::test
