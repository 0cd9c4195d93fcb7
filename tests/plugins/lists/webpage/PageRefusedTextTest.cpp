// What the web-page exercise shows instead of a page it may not open.
#include "plugins/lists/webpage/core/PageRefusedText.h"

#include <gtest/gtest.h>

using namespace vnt::lists;

TEST(PageRefusedText, NamesTheAddress) {
    EXPECT_EQ(PageRefusedText(" iets "), "Deze pagina kan niet worden getoond: iets");
}
