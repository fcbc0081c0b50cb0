#pragma once

#include "core/controller.h"
#include "rummy/hand/arrangement.h"
#include "rummy/hand/rules.h"

namespace rummy {

// What sets one variant's hand apart from another's.
struct HandStyle {
    const char* finishWithoutDraw =
        "You have 13 cards, please draw a card from deck and then Finsish the game.";
    const char* jokerOnDesk = "Cannot Declare with Joker";
    // With this warning the hand refuses a wrong declaration itself; without one it leaves it to the server.
    const char* wrongDeclare = nullptr;
    bool finishGlowsBeforeDraw = false;
    // A dragged card eases after the pointer rather than sticking to it.
    bool followTween = false;
    bool sounds = true;
};

// The moves that the hand asks its table to send.
class Moves {
public:
    virtual void API_CALL_get_card() = 0;
    virtual void API_CALL_get_drop_card() = 0;
    virtual void API_CALL_drop_card(const QString& code) = 0;
    virtual void API_CALL_declare() = 0;
    virtual void API_CALL_Wrongdeclare() = 0;

protected:
    ~Moves() = default;
};

// A card keeps its row for as long as it is on the table, so that its item can travel.
struct CardRow {
    int cardId = 0;
    QString code;
    int place = 0;  // A RummyHand::Place.
    int slot = 0;
    int group = 0;
    bool covered = false;
    bool faceUp = true;
    bool joker = false;
    bool cardup = false;  // Selected.
};
BOOST_DESCRIBE_STRUCT(CardRow, (), (cardId, code, place, slot, group, covered, faceUp, joker, cardup))

struct LabelRow {
    QString label;
    bool valid = false;
    int firstSlot = 0;
    int cardCount = 0;
};
BOOST_DESCRIBE_STRUCT(LabelRow, (), (label, valid, firstSlot, cardCount))

}  // namespace rummy

// The player's cards at a rummy table: their deal, their order, and what the player may do with them.
class RummyHand : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(rummy::CardRow, cards)
    ROWS(rummy::LabelRow, labels)
    PROPERTY(int, slotCount)
    PROPERTY(int, groupCount)
    PROPERTY(QString, wildcard)
    PROPERTY(QString, openCard)
    PROPERTY(bool, openCardIsWild)

    PROPERTY(bool, canplay)
    PROPERTY(bool, dealt)  // From the start of the deal: the player may drop from then on.
    PROPERTY(bool, ischaal)
    PROPERTY(bool, finished)  // A card lies on the finish desk, and the player has to confirm.
    PROPERTY(bool, mustDiscard)
    PROPERTY(bool, pilesLive, true)
    PROPERTY(bool, canGroup)
    PROPERTY(bool, canDiscard)
    PROPERTY(QString, warning)

    PROPERTY(bool, puresequencetick)
    PROPERTY(bool, sequencetick)
    PROPERTY(bool, scoretick)
    PROPERTY(bool, placeholderglow)
    PROPERTY(bool, discardglow)
    PROPERTY(bool, finishdeskglow)
    Q_PROPERTY(bool followTween READ FollowTween CONSTANT)
    // How long a card takes to slide home, or from a pile into the row; and to be dealt.
    Q_PROPERTY(int slideTime READ SlideTime CONSTANT)
    Q_PROPERTY(int dealTime READ DealTime CONSTANT)

public:
    // Where a card is, or where it is let go. `Sent` is a discard that awaits the server's answer;
    // `Declaring` a finish card that awaits it in its place in the row, out of the hand.
    enum Place { InHand, ClosedDeck, OpenPile, FinishDesk, NewGroup, Sent, Declaring };
    Q_ENUM(Place)

    RummyHand(Services& services, const rummy::HandStyle& style, rummy::Moves& moves)
        : Controller(services), style_(style), moves_(moves) {}

    static constexpr std::chrono::milliseconds kSlideTime{500};
    static constexpr std::chrono::milliseconds kPerCard{100};

    bool FollowTween() const { return style_.followTween; }
    static int SlideTime() { return kSlideTime.count(); }
    static int DealTime() { return kPerCard.count(); }

    // The player's side.
    Q_INVOKABLE void TapCard(int card);
    Q_INVOKABLE void DropOnCard(int card, int target);
    Q_INVOKABLE void DropOnNewGroup(int card);
    Q_INVOKABLE void DiscardCard(int card);
    Q_INVOKABLE void DropOnFinishDesk(int card);
    Q_INVOKABLE void TapClosedDeck();
    Q_INVOKABLE void TapOpenPile();
    Q_INVOKABLE void clickedgroupbutton();
    Q_INVOKABLE void clickeddiscard();
    Q_INVOKABLE void Finishyes();
    Q_INVOKABLE void finishno();

    // The table's side.
    void Deal(const QStringList& codes, const QString& joker);
    void Reset();
    void SetTurn(bool mine);
    void SetDeclaredByAnyone(bool declared) { anyoneDeclared_ = declared; }
    void ShowOpenCard(const QString& code);
    void InatntiateSingleCard(const QString& code, Place from);
    void DiscardAfterONResponse();
    void MoveCardBack();
    // Mirrors what the server did when the turn ran out; it sends nothing.
    void TimeOut();

    QString cardswithme() const { return rummy::EncodeHand(Groups(), wildcardrank_); }
    std::vector<rummy::Group> Groups() const;

private:
    Routine DealCards(QStringList codes, QString joker);
    Routine TurnFaceUp();
    Routine SlideIntoHand(int card);
    Routine HoldOpenCard();
    Routine HideColliders();
    Routine ShowText(QString text);
    Routine AutoDiscardCard(Seconds delay);

    bool Playable() const { return canplay() && !finished(); }
    bool MayMove(int card) const;
    bool MayDraw();
    void Warn(const QString& text) { warning_.Restart(ShowText(text)); }
    void JudgeDeclaration(int finishCard);

    int AddCard(const QString& code, Place place, bool faceUp);
    void RemoveCard(int card);
    void ClearCards();
    int RowOf(int card) const;
    QString CodeOf(int card) const { return cards[RowOf(card)].code; }
    void Put(int card, Place place);
    int CardsHeld() const;
    rummy::Evaluation Evaluate() const { return rummy::Evaluate(Groups(), wildcardrank_); }
    // Lays the cards out, labels the groups and sets the buttons and lights.
    void CheckAfterEveryMove();
    void ShowLabels();

    const rummy::HandStyle& style_;
    rummy::Moves& moves_;

    rummy::Arrangement arrangement_;
    std::vector<int> uplist_;  // In the order of selection.
    int lastId_ = 0;
    int wildcardrank_ = 0;
    bool getcard_ = false;
    bool anyoneDeclared_ = false;
    bool isdeclared_ = false;
    bool discarded_ = false;  // In this turn.
    QString latestOpenCard_;
    std::optional<int> drawnCard_;
    std::optional<int> discardCard_;
    std::optional<int> finishdeskcard_;
    // Where a `Declaring` card lies in the row.
    struct Withheld {
        int card;
        int slot;
        int group;
    };
    std::optional<Withheld> withheld_;

    RoutineGroup warning_;
    RoutineGroup placeholderclicked_;
    RoutineGroup collidersHidden_;
    RoutineGroup timeOut_;
};
