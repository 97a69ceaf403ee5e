#pragma once
// LadderView: a level's ladder looked back on, as the win screen and the skip panel show it — the
// player's chain down the left with a mark on each rung (a best-route step, a detour, a hint),
// one shortest chain down the right, how many moves the best takes and how many shortest chains
// there are, and where the player's chain left every shortest route. Fills rows the scene made;
// knows nothing of how the review was made.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/ui/ITextLabel.h"
#include "puzzle/LadderReview.h"

namespace rungle {

class GameObject;

class LadderView : public Component {
public:
    /// One row of the two columns; any part may be null.
    struct Slot {
        GameObject* row = nullptr;
        ITextLabel* playerWord = nullptr;
        ITextLabel* bestWord = nullptr;
        /// The rung's mark, one object each; the shown one is active.
        GameObject* markBest = nullptr;
        GameObject* markDetour = nullptr;
        GameObject* markHint = nullptr;
        /// The row's place in the block when every row is in use.
        float rowY = 0;
    };
    /// The rows, top down; set in the scene. A chain longer than the rows is shown by its first
    /// and last words with "…" between.
    std::vector<Slot> slots;
    /// "Best 5 moves · 30 shortest ladders"; may be null.
    ITextLabel* summaryText = nullptr;
    /// Where the player's chain left the shortest routes; may be null.
    ITextLabel* routeText = nullptr;
    /// The rows' step; the rows in use, with the column heads over them, are centred in the room
    /// of all of them.
    float rowStep = 0;
    /// The column heads ("YOU", "BEST") and their place over the first row; may be null.
    GameObject* head = nullptr;
    float headY = 0;
    /// True: the block is cut to the rows in use (its height fixedHeight and a row step a row)
    /// instead of centring them in the room of all rows. Its heads and rows hang from its top
    /// edge and its lines stand on its bottom edge.
    bool fitRows = false;
    /// The block's height besides the rows.
    float fixedHeight = 0;
    /// With fitRows, the most the block may take once a larger text size (Text::TextScale) has
    /// grown its row pitch (0: no bound). At 100 % the rows keep rowStep whatever this is.
    float grownMaxHeight = 0;

    void Show(const LadderReview& review);
    /// Lays the shown rows out again, with grownMaxHeight as it is now: the pitch grows with the
    /// text size, within the bound, and each word's rectangle with it.
    void LayOutRows();
    const LadderReview& Shown() const { return shown_; }

    /// The summary line of `review`.
    static std::string SummaryLine(const LadderReview& review);
    /// The line saying where `review`'s chain left the shortest routes, or that it never did.
    static std::string RouteLine(const LadderReview& review);
    /// Which word of a chain of `words` each of `rows` rows shows, top down: an index, -1 for the
    /// "…" row, -2 for an empty row. A chain that fits is shown whole.
    static std::vector<int> RowsFor(int words, int rows);

    std::unique_ptr<Component> CloneComponent() const override { return nullptr; }
    void Describe(nlohmann::json& out) const override;

private:
    void ShowColumn(const std::vector<std::string>& words, bool player);
    /// The row pitch for `rows` rows in use at the current text size.
    float GrownStep(size_t rows) const;
    LadderReview shown_;
    size_t shownRows_ = 0;
};

}  // namespace rungle
