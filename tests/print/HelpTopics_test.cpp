#include "print/HelpTopics.h"

#include <gtest/gtest.h>

TEST(HelpTopics, FourteenTopicsEachWithTitleAndText) {
    ASSERT_EQ(HelpTopics().size(), 14u);
    for (const HelpTopic& topic : HelpTopics()) {
        EXPECT_FALSE(topic.control.empty() || topic.caption.empty() || topic.title.empty()) << topic.caption;
        EXPECT_FALSE(HelpText(topic).empty() || HelpText(topic).ends_with("\r\n")) << topic.caption;
    }
    // Lines are joined by "\r\n", none at the end.
    EXPECT_EQ(HelpText(HelpTopics()[1]),
              "This is your chosen group of colors for repainting the photo.\r\nYou can choose a NEW color or PICKUP a color from the "
              "photo.\r\nYou can rename a color by clicking the right mouse button.\r\nThe Color Scheme is SAVED with the edited photo.");
}
