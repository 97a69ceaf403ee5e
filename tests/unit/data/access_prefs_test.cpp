// The text size choice: what a stored value reads as, what a store keeps, and the engine's text
// scale following it from the start of a run and after every change.
#include "data/AccessPrefs.h"
#include "platform/ui/Text.h"
#include "presentation/TextSizeHandler.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle::test {
namespace {

class TextSizeTest : public DataTest {};

TEST_F(TextSizeTest, AStoredValueThatIsNoSizeReadsAsTheNormalOne) {
    EXPECT_EQ(AccessPrefs::TextSize(), 100);  // nothing stored
    const struct {
        int stored, reads;
    } cases[] = {{100, 100}, {115, 115}, {130, 130}, {77, 100}, {0, 100}, {-115, 100}, {1300, 100}};
    for (auto c : cases) {
        Prefs::SetInt(AccessPrefs::TEXT_SIZE, c.stored);
        EXPECT_EQ(AccessPrefs::TextSize(), c.reads) << c.stored;
    }
    AccessPrefs::SetTextSize(150);
    EXPECT_EQ(Prefs::GetInt(AccessPrefs::TEXT_SIZE, 0), 100);
}

TEST_F(TextSizeTest, TheTextScaleFollowsTheStoredSizeAndGoesBackToOneAtShutdown) {
    Prefs::SetInt(AccessPrefs::TEXT_SIZE, 115);
    Top("TextSizeHandler").AddComponent<TextSizeHandler>();
    EXPECT_FLOAT_EQ(Text::TextScale(), 1.15f);
    AccessPrefs::SetTextSize(130);
    EXPECT_FLOAT_EQ(Text::TextScale(), 1.3f);
    AccessPrefs::SetTextSize(100);
    EXPECT_FLOAT_EQ(Text::TextScale(), 1.0f);
    AccessPrefs::SetTextSize(130);
    Restart();
    EXPECT_FLOAT_EQ(Text::TextScale(), 1.0f);
}

}  // namespace
}  // namespace rungle::test
