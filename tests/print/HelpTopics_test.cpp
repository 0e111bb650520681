#include "print/HelpTopics.h"

#include <gtest/gtest.h>

TEST(HelpTopics, FifteenTopicsEachWithTitleAndText) {
    // The fourteen stay in their places; the view topic comes after them.
    ASSERT_EQ(HelpTopics().size(), 15u);
    EXPECT_EQ(HelpTopics()[13].caption, "Why is my printout a slightly different color?");
    EXPECT_EQ(HelpTopics()[14].caption, "View, compare and open with");
    for (const HelpTopic& topic : HelpTopics()) {
        EXPECT_FALSE(topic.control.empty() || topic.caption.empty() || topic.title.empty()) << topic.caption;
        EXPECT_FALSE(HelpText(topic).empty() || HelpText(topic).ends_with("\r\n")) << topic.caption;
    }
    // Lines are joined by "\r\n", none at the end.
    EXPECT_EQ(HelpText(HelpTopics()[1]),
              "This is your chosen group of colors for repainting the photo.\r\nYou can choose a NEW color or PICKUP a color from the "
              "photo.\r\nYou can rename a color by clicking the right mouse button.\r\nThe Color Scheme is SAVED with the edited photo.");
}
