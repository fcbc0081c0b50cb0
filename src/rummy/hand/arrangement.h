#pragma once

#include <algorithm>
#include <vector>

namespace rummy {

// The order of the hand: the cards' ids in up to six groups, none of them empty.
class Arrangement {
public:
    using Ids = std::vector<int>;
    static constexpr std::size_t kMostGroups = 6;

    const std::vector<Ids>& Groups() const { return groups_; }
    bool Full() const { return groups_.size() >= kMostGroups; }

    // As a group of their own while there is room for one, and otherwise at the end of the last.
    void Append(const Ids& cards) {
        if (cards.empty()) return;
        if (!Full()) groups_.emplace_back();
        groups_.back().insert(groups_.back().end(), cards.begin(), cards.end());
    }

    void Remove(int card) {
        for (Ids& group : groups_) std::erase(group, card);
        std::erase(groups_, Ids());
    }

    void Regroup(const Ids& cards) {
        for (const int card : cards) Remove(card);
        Append(cards);
    }

    void AddObjectAfter(int card, int target) {
        if (card == target || GroupOf(target) == groups_.end()) return;
        Remove(card);
        Ids& group = *GroupOf(target);
        group.insert(std::ranges::find(group, target) + 1, card);
    }

private:
    std::vector<Ids>::iterator GroupOf(int card) {
        return std::ranges::find_if(groups_,
                                    [&](const Ids& group) { return std::ranges::count(group, card) > 0; });
    }

    std::vector<Ids> groups_;
};

}  // namespace rummy
