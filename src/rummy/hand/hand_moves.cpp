// RummyHand: what the player does with the cards, and what comes of the server's answers.
#include "rummy/hand/rummy_hand.h"

using namespace rummy;

namespace {

constexpr int kHandSize = 13;
constexpr std::size_t kLargestSelection = 4;
constexpr Seconds kWarningTime = 2s;
// Keeps a second request from starting while the table's status catches up with a discard.
constexpr Seconds kPilePause = 2.5s;

constexpr auto kDrawFirst = "You have 13 cards, please draw a card to discard.";

}  // namespace

bool RummyHand::MayMove(int card) const {
    const int row = RowOf(card);
    return Playable() && cards.Has(row) && cards[row].place == InHand;
}

void RummyHand::TapCard(int card) {
    if (!MayMove(card)) return;
    if (std::erase(uplist_, card) > 0) {
        canGroup = true;
    } else {
        uplist_.push_back(card);
        canGroup = uplist_.size() > 1 && uplist_.size() <= kLargestSelection;
    }
    CheckAfterEveryMove();
}

void RummyHand::DropOnCard(int card, int target) {
    if (!MayMove(card)) return;
    arrangement_.AddObjectAfter(card, target);
    CheckAfterEveryMove();
}

void RummyHand::DropOnNewGroup(int card) {
    if (!MayMove(card) || arrangement_.Full()) return;
    arrangement_.Regroup({card});
    uplist_.clear();
    CheckAfterEveryMove();
}

void RummyHand::clickedgroupbutton() {
    if (!Playable()) return;
    arrangement_.Full() ? Warn("You already have 6 groups") : arrangement_.Regroup(uplist_);
    uplist_.clear();
    CheckAfterEveryMove();
}

void RummyHand::SetTurn(bool mine) {
    if (!mine) discarded_ = false;
    ischaal = mine;
    // A draw that was not asked for in the player's turn may still be asked for, and refused, until the next.
    if (mine) getcard_ = true;
    CheckAfterEveryMove();
}

bool RummyHand::MayDraw() {
    // Before the player's first turn the piles answer nothing.
    if (!Playable() || !pilesLive() || !getcard_) return false;
    if (!ischaal() || anyoneDeclared_) {
        Warn("Please Wait For Your Chaal");
        return false;
    }
    if (CardsHeld() != kHandSize) {
        Warn("You already have 14 cards, Please Discard a Card");
        return false;
    }
    getcard_ = false;
    return true;
}

void RummyHand::TapClosedDeck() {
    if (!MayDraw()) return;
    placeholderclicked_.Restart(HoldOpenCard());
    moves_.API_CALL_get_card();
}

void RummyHand::TapOpenPile() {
    if (openCard().isEmpty() || !MayDraw()) return;
    if (!IsJoker(openCard(), wildcardrank_)) return moves_.API_CALL_get_drop_card();
    ShowToast("You cannot pick joker card");
    getcard_ = true;
}

void RummyHand::clickeddiscard() {
    if (!uplist_.empty()) DiscardCard(uplist_.front());
}

void RummyHand::DiscardCard(int card) {
    if (!MayMove(card) || discardCard_ || isdeclared_) return;
    uplist_.clear();
    if (mustDiscard()) {
        discardCard_ = card;
        discarded_ = true;
        Put(card, Sent);
        moves_.API_CALL_drop_card(CodeOf(card));
    } else {
        Warn(kDrawFirst);
    }
    CheckAfterEveryMove();
}

void RummyHand::DropOnFinishDesk(int card) {
    if (!MayMove(card) || discardCard_ || isdeclared_) return;
    if (!mustDiscard()) return Warn(style_.finishWithoutDraw);
    finishdeskcard_ = card;
    finished = true;
    Put(card, FinishDesk);
}

void RummyHand::finishno() {
    if (const auto card = std::exchange(finishdeskcard_, {})) Put(*card, InHand);
    finished = false;
}

void RummyHand::Finishyes() {
    if (!finished() || !finishdeskcard_) return;
    const QString code = CodeOf(*finishdeskcard_);
    if (style_.wrongDeclare && !Evaluate().AllMatched()) {
        Warn(style_.wrongDeclare);
        return finishno();
    }
    if (IsPrintedJoker(code)) {
        ShowToast(style_.jokerOnDesk);
        return finishno();
    }
    // Where the hand judges itself, the finish card is out of it before the request, back in its place in the
    // row.
    if (style_.wrongDeclare) {
        const CardRow& row = cards[RowOf(*finishdeskcard_)];
        withheld_ = {*finishdeskcard_, row.slot, row.group};
        arrangement_.Remove(*finishdeskcard_);
        Put(*finishdeskcard_, Declaring);
    }
    isdeclared_ = true;
    finished = false;
    discardCard_ = finishdeskcard_;
    CheckAfterEveryMove();
    moves_.API_CALL_drop_card(code);
}

void RummyHand::MoveCardBack() {
    const auto card = std::exchange(discardCard_, {});
    if (!card) return;
    if (isdeclared_ && style_.wrongDeclare) arrangement_.Append({*card});
    withheld_.reset();
    isdeclared_ = discarded_ = false;
    finishdeskcard_.reset();
    Put(*card, InHand);
    CheckAfterEveryMove();
}

void RummyHand::DiscardAfterONResponse() {
    const auto card = std::exchange(discardCard_, {});
    if (!card) return;
    collidersHidden_.Restart(HideColliders());
    uplist_.clear();
    drawnCard_.reset();
    isdeclared_ ? JudgeDeclaration(*card) : RemoveCard(*card);
    CheckAfterEveryMove();
}

void RummyHand::JudgeDeclaration(int finishCard) {
    withheld_.reset();
    arrangement_.Remove(finishCard);
    Put(finishCard, FinishDesk);
    const Evaluation hand = Evaluate();
    CommonUtil::CheckLog(hand.isvaliddeclare() ? "Correct Declare" : "Wrong Declare");
    if (hand.AllMatched() && hand.isvaliddeclare()) return moves_.API_CALL_declare();
    if (!style_.wrongDeclare) return moves_.API_CALL_Wrongdeclare();

    // The server has taken the card already, so the turn ends as an ordinary discard.
    isdeclared_ = false;
    discarded_ = true;
    RemoveCard(finishCard);
    ShowToast("Cannot accept wrong declare");
}

void RummyHand::TimeOut() {
    if (!mustDiscard() || timeOut_.Running()) return;
    LogDebug("Auto Chaal");
    timeOut_.Start(AutoDiscardCard(finished() ? kSlideTime : 0s));
}

Routine RummyHand::AutoDiscardCard(Seconds delay) {
    if (finished()) finishno();
    if (delay > 0s) co_await Wait(delay);
    // A discard that is on its way decides which card goes, not the status that overtook its answer.
    if (discardCard_) co_await WaitUntil([this] { return !discardCard_; });
    if (!mustDiscard()) co_return;

    finishno();
    if (!drawnCard_) co_return ShowToast("RES_Check + Dicard card is empty");
    collidersHidden_.Restart(HideColliders());
    RemoveCard(*drawnCard_);
    CheckAfterEveryMove();
}

Routine RummyHand::HideColliders() {
    pilesLive = false;
    co_await Wait(kPilePause);
    pilesLive = true;
}

Routine RummyHand::ShowText(QString text) {
    warning = text;
    co_await Wait(kWarningTime);
    warning = "";
}
