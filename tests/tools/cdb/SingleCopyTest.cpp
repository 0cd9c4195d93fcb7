#include "platform/presence/Presence.h"
#include "tools/cdb/core/CdbSingleCopy.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vnt::test {
namespace {

TEST(CdbSingleCopyTest, ASecondStartAsksTheRunningCopyToShowItselfAndEnds) {
    auto first = std::make_unique<cdb::CdbSingleCopy>();
    ASSERT_TRUE(first->claim());
    EXPECT_TRUE(Presence::isPresent("Zaxo Software Centrale Database"));
    QSignalSpy restored(first.get(), &cdb::CdbSingleCopy::restoreRequested);
    cdb::CdbSingleCopy second;
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(restored.wait(5000));

    first.reset();
    cdb::CdbSingleCopy third;
    EXPECT_TRUE(third.claim());
}

} // namespace
} // namespace vnt::test
