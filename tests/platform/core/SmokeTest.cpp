/*
 * Checks that a world can be built, run and searched by name.
 */
#include <gtest/gtest.h>
#include "testworld/TestWorld.h"
using namespace cs;
TEST(Smoke, Builds) { TestWorld w; auto& o = w.Create("a"); w.Frames(2); EXPECT_EQ(w.engine().Find("a"), &o); }
