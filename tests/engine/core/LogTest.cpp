/*
 * Checks that captured log messages can be searched and errors counted, and that engine statics
 * return to their starting values.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include "engine/core/Statics.h"

TEST(Log, CaptureCountsErrorsAndKeepsText) {
    // Only the LogError call counts as an error.
    engine::LogCapture capture;
    engine::Log("hello {}", 1);
    engine::LogError("bad {}", "thing");
    EXPECT_TRUE(capture.Contains("hello 1"));
    EXPECT_TRUE(capture.Contains("bad thing"));
    EXPECT_EQ(capture.Errors(), 1);
}

TEST(Statics, ResetRestoresStartValue) {
    static engine::Static<int> counter{7};
    *counter = 42;
    engine::ResetStatics();
    EXPECT_EQ(*counter, 7);
}
