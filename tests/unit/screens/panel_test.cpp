// The panel base shows and hides its object itself and only then calls the screen's hooks, so a
// screen overriding OnShown or OnHidden finds itself already shown or hidden.
#include <gtest/gtest.h>

#include <vector>

#include "screens/Panel.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle::test {
namespace {

/// Notes each hook with whether its object was active when it ran.
class NotingPanel : public Panel {
public:
    std::vector<std::pair<const char*, bool>> calls;
    void PostInit() override {}

protected:
    void OnShown() override { calls.emplace_back("shown", gameObject().activeSelf()); }
    void OnHidden() override { calls.emplace_back("hidden", gameObject().activeSelf()); }
};

TEST_F(DataTest, APanelCallsItsHooksOnceItIsShownOrHidden) {
    auto& panel = Top("Panel").AddComponent<NotingPanel>();
    panel.Init();
    panel.Deactive();
    panel.Active();
    panel.Show();  // shown again while shown: the screen fills itself in again
    panel.Hide();  // no animator: hides at once
    const std::vector<std::pair<const char*, bool>> expected = {
        {"hidden", false}, {"shown", true}, {"shown", true}, {"hidden", false}};
    ASSERT_EQ(panel.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_STREQ(panel.calls[i].first, expected[i].first) << "call " << i;
        EXPECT_EQ(panel.calls[i].second, expected[i].second) << "call " << i;
    }
}

}  // namespace
}  // namespace rungle::test
