/*
 * Declares the cell widget, the enums that steer its drawing and behaviour, and the callback types
 * through which it reports to its screen. Getters return stored state; setters whose value affects
 * the picture on screen repaint, and several can also resize the cell. Pointers that a cell keeps
 * to other cells are guarded, because siblings can be deleted independently of each other. The
 * cell's timers are owned by the cell but outlive it briefly, until control returns to the event
 * loop.
 */
#pragma once

#include "engine/core/Colors.h"
#include "platform/core/Clock.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

namespace vnt {

// The order is used in arithmetic: drawing takes the value % 3 as the column and the value / 3 as
// the row, so taBottomCenter, 7, is column 1 of row 2. A value inserted or moved would shift the
// places of the others.
enum TTextAlign {
    taTopLeft,
    taTopCenter,
    taTopRight,
    taCenterLeft,
    taCenterCenter,
    taCenterRight,
    taBottomLeft,
    taBottomCenter,
    taBottomRight
};
// Must keep the same order as TTextAlign, since both pass through the same calculation:
// iaCenterCenter, 4, gives column 1 of row 1.
enum TImageAlign {
    iaTopLeft,
    iaTopCenter,
    iaTopRight,
    iaCenterLeft,
    iaCenterCenter,
    iaCenterRight,
    iaBottomLeft,
    iaBottomCenter,
    iaBottomRight
};
enum TMagneticAlign { maNone, maCenter, maTopLeft, maTopRight };
enum TRole { rlNormal, rlSecretWord, rlWordCounter, rlSentenceCount, rlAVI };
enum TValidateAnswer { vaNone, vaCellID, vaItemAnswer };
enum TLogType { ltNone, ltDebug, ltFile, ltPersonalSums, ltReport };
// Only psSolid and psInsideFrame are drawn at the cell's line width; the dashed and dotted styles
// are one pixel wide whatever it is. psClear draws no line, yet a stretching cell still reserves
// one pixel on each side for it.
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// The glide state: where the cell is on its way (fractional) and where it goes.
struct TMoveRec {
    double XIncrement = 0;
    double YIncrement = 0;
    double NewX = 0;
    double NewY = 0;
    qint32 MoveToX = 0;
    qint32 MoveToY = 0;
    qint32 OrgX = 0;
    qint32 OrgY = 0;
};

// Declared ahead because the callback types below take pointers to the cell, and the class in turn
// has members of those types.
class TWordBankCell;

using TNotifyEvent = std::function<void(TWordBankCell* sender)>;
using TDropEvent = std::function<void(TWordBankCell* sender, TWordBankCell* destination)>;
using TPutEvent = TDropEvent;
using TCollisionEvent = TDropEvent;
using TEndFlashEvent = TNotifyEvent;
using TStartMoveEvent = std::function<void(TWordBankCell* sender, int x, int y)>;
using TEndMoveEvent = TStartMoveEvent;
using TCellDragEvent = TStartMoveEvent;
using TTextFinishedEvent = std::function<void(TWordBankCell* sender, const QString& text)>;
using TCheckAnswerEvent = std::function<void(TWordBankCell* activeCell, TWordBankCell* targetCell,
                                             TValidateAnswer validateAnswer, bool handled)>;
using TNextItemEvent = TNotifyEvent;
using TLogEvent = std::function<void(const QString& logStr, TLogType logType)>;
using TWriteResultsEvent = TNotifyEvent;
using TSetVarEvent = std::function<void(TWordBankCell* sender, const QString& varStr)>;
using TTalkBalloonEvent =
    std::function<void(TWordBankCell* sender, int x, int y, const QString& text)>;
using TMouseEvent = std::function<void(TWordBankCell* sender, Qt::MouseButton button,
                                       Qt::KeyboardModifiers shift, int x, int y)>;

// The drawn cell out of which exercise and program screens are built: a rectangle with a
// frame, a background, a picture and a text with an answer slot; it can be dragged, glide,
// notice overlaps with its siblings, blink, take typed input and run its event script.
// Cells of one screen area are children of one parent; lookups search those children in
// child order, which is also the stacking order (later children paint on top).
//
// Events are plain callbacks: an event is raised only when one is assigned. Every mouse
// event and timer tick catches what its handlers and scripts throw and shows it in a
// message box.
class TWordBankCell : public QWidget {
    Q_OBJECT
public:
    // The parent does double duty: it owns the cell, as in Qt generally, and it defines which
    // cells count as siblings. A cell without a parent finds none.
    explicit TWordBankCell(QWidget* parent = nullptr);
    ~TWordBankCell() override;

    // --- appearance -------------------------------------------------------------------
    TColor BackColor() const { return backColor_; }
    void SetBackColor(TColor color);
    TColor FlashColor() const { return flashColor_; }
    // Needs no repaint, since painting reads the back colour and not this one.
    void SetFlashColor(TColor color) { flashColor_ = color; }
    TColor LineColor() const { return lineColor_; }
    void SetLineColor(TColor color);
    TPenStyle LineStyle() const { return lineStyle_; }
    // Can resize the cell as well as repaint it, when StretchCell is on and a picture is set.
    void SetLineStyle(TPenStyle style);
    int LineWidth() const { return lineWidth_; }
    void SetLineWidth(int width);
    bool HasEditFocus() const { return hasEditFocus_; }
    // Changes the drawing only and does not move Qt's keyboard focus. While on, a dotted line one
    // pixel wide replaces whichever frame the line style asks for, and the left tab is not drawn.
    void SetEditFocus(bool on);
    bool LeftTab() const { return leftTab_; }
    void SetLeftTab(bool on);
    bool TransparentBackColor() const { return transparentBackColor_; }
    // Leaves out the background fill, so what lies behind the cell shows through. A cell with the
    // psInsideFrame style fills its background all the same.
    void SetTransparentBackColor(bool on);
    bool RoundedCorners() const { return roundedCorners_; }
    // Has no visible effect while the cell has edit focus or the psInsideFrame style, as those
    // frames take precedence.
    void SetRoundedCorners(bool on);
    int RoundCornerWidth() const { return roundCornerWidth_; }
    // The full width of the corner's ellipse, not its radius: 20 rounds over 10 pixels. At 0 the
    // corners stay square.
    void SetRoundCornerWidth(int w);
    int RoundCornerHeight() const { return roundCornerHeight_; }
    void SetRoundCornerHeight(int h);
    // The text colour of Font (a QFont has none).
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    bool ColorFontDisabled() const { return colorFontDisabled_; }
    // Grey text needs both this setting and a disabled widget; either one alone keeps the font
    // colour.
    void SetColorFontDisabled(bool on);

    // --- text --------------------------------------------------------------------------
    // The shown text. Setting it trims the value, keeps the first text since Reset as
    // OrgCellText, and shows it without its answer slot ("[...]").
    QString CellText() const { return cellText_; }
    void SetCellText(const QString& text);
    // Still contains the brackets and the answer between them, unlike CellText(), so it should not
    // be displayed as it is.
    QString OrgCellText() const { return orgCellText_; }
    // Reads the shown text, so a number inside the answer slot does not count. 0 is the fallback,
    // which makes a text of "0" look the same as one that is no number.
    int CellTextAsInteger() const;
    TTextAlign TextAlign() const { return textAlign_; }
    void SetTextAlign(TTextAlign align);
    bool TextVisible() const { return textVisible_; }
    // Hides the text without clearing it: CellText() still returns it.
    void SetTextVisible(bool on);
    int CellTextHMarge() const { return cellTextHMarge_; }
    // Pushes text inward from the left or right edge, on top of one fixed pixel: with a margin of
    // 5, left-aligned text starts at x 6. Centred text is shifted right by the margin.
    void SetCellTextHMarge(int marge);
    int CellTextVMarge() const { return cellTextVMarge_; }
    // Works like the horizontal margin, from the top or bottom edge, and moves vertically centred
    // text down. For taTopLeft it also narrows the width in which the text wraps.
    void SetCellTextVMarge(int marge);
    void Reset();
    void ResetInput();

    // --- picture -----------------------------------------------------------------------
    const QImage& Picture() const { return picture_; }
    // Replaces the picture and rebuilds the version to be painted. A null image removes the
    // picture from the screen, and the cell then keeps its current size.
    void SetPicture(const QImage& picture);
    QString ImageFileName() const { return imageFileName_; }
    // Loads the file (a ".jpg" as JPEG, else a bitmap) when it exists and decodes; else only
    // keeps the name.
    void SetImageFileName(const QString& fileName);
    TImageAlign ImageAlign() const { return imageAlign_; }
    void SetImageAlign(TImageAlign align);
    bool ImageVisible() const { return imageVisible_; }
    void SetImageVisible(bool on);
    int ImageHMarge() const { return imageHMarge_; }
    void SetImageHMarge(int marge);
    int ImageVMarge() const { return imageVMarge_; }
    void SetImageVMarge(int marge);
    bool TransparentPicture() const { return transparentPicture_; }
    // On by default, so a picture whose bottom-left pixel belongs to its subject needs this
    // switched off, or that colour vanishes throughout.
    void SetTransparentPicture(bool on);
    bool StretchPicture() const { return stretchPicture_; }
    // Scales the picture to the area inside the frame. Its proportions, the image alignment and
    // the image margins are then ignored.
    void SetStretchPicture(bool on);
    bool StretchCell() const { return stretchCell_; }
    // The reverse of StretchPicture: the cell takes its size from the picture. While it is on, a
    // size set from outside is corrected again in resizeEvent().
    void SetStretchCell(bool on);
    bool IgnoreXYWH() const { return ignoreXYWH_; }
    // Suspends StretchCell without switching it off. Turning this off again applies the stretch at
    // once.
    void SetIgnoreXYWH(bool on);

    // --- progress bar ------------------------------------------------------------------
    bool ProgressBar() const { return progressBar_; }
    void SetProgressBar(bool on);
    TColor ProgressBarColor() const { return progressBarColor_; }
    void SetProgressBarColor(TColor color);
    int ProgressBarPosition() const { return progressBarPosition_; }
    // Stored without clamping, because a position past the maximum has a meaning of its own: 12 of
    // 10 paints a full red bar.
    void SetProgressBarPosition(int position);
    int ProgressBarMax() const { return progressBarMax_; }
    // Sets the scale of the bar and also the spacing of its tick lines. With 0 or less the bar is
    // full and has no ticks.
    void SetProgressBarMax(int max);

    // --- identity, lists and stored values ----------------------------------------------
    QString CellID() const { return cellID_; }
    // Uniqueness is not checked. Among siblings with the same ID the lookups return the first in
    // child order, and they ignore case.
    void SetCellID(const QString& id) { cellID_ = id; }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    int CellGroup() const { return cellGroup_; }
    void SetCellGroup(int group) { cellGroup_ = group; }
    int Interval() const { return interval_; }
    void SetInterval(int interval) { interval_ = interval; }
    int MoveSensitivity() const { return moveSensitivity_; }
    void SetMoveSensitivity(int value) { moveSensitivity_ = value; }
    bool SwapPosition() const { return swapPosition_; }
    void SetSwapPosition(bool on) { swapPosition_ = on; }
    TRole Role() const { return role_; }
    void SetRole(TRole role) { role_ = role; }
    TValidateAnswer ValidateAnswer() const { return validateAnswer_; }
    void SetValidateAnswer(TValidateAnswer value) { validateAnswer_ = value; }
    const QStringList& Items() const { return items_; }
    // An empty list leaves the old one.
    void SetItems(const QStringList& items);
    const QStringList& Script() const { return script_; }
    // Replaces the stored lines and runs none of them.
    void SetScriptText(const QStringList& lines) { script_ = lines; }
    const QStringList& Vars() const { return vars_; }
    // Replaces all variables at once, whereas SetVar() changes one by its name.
    void SetVarText(const QStringList& lines) { vars_ = lines; }
    bool CellVisible() const { return cellVisible_; }
    void SetCellVisible(bool on);

    // Variables (lines name=value; names without regard to case).
    QString GetVar(const QString& VarName) const;
    void SetVar(const QString& VarName, const QString& aValue);
    int GetVarAsInteger(const QString& Name) const;

    // --- moving ------------------------------------------------------------------------
    bool CanMove() const { return canMove_; }
    void SetCanMove(bool on) { canMove_ = on; }
    bool SimpleDrag() const { return simpleDrag_; }
    void SetSimpleDrag(bool on) { simpleDrag_ = on; }
    TMagneticAlign MagneticAlign() const { return magneticAlign_; }
    void SetMagneticAlign(TMagneticAlign align) { magneticAlign_ = align; }
    int LastMagneticX() const { return lastMagneticX_; }
    void SetLastMagneticX(int x) { lastMagneticX_ = x; }
    bool IgnoreCollision() const { return ignoreCollision_; }
    void SetIgnoreCollision(bool on) { ignoreCollision_ = on; }
    int MinCollisionSize() const { return minCollisionSize_; }
    void SetMinCollisionSize(int size) { minCollisionSize_ = size; }
    int MoveSpeed() const { return moveSpeed_; }
    void SetMoveSpeed(int ms) { moveSpeed_ = ms; }
    int MoveStep() const { return moveStep_; }
    void SetMoveStep(int pixels) { moveStep_ = pixels; }
    const TMoveRec& MoveRec() const { return moveRec_; }
    bool IsSelfMoving() const { return isSelfMoving_; }
    bool IsSimpleDrag() const { return isSimpleDrag_; }
    bool IsDown() const { return isDown_; }
    QString IDLastCollision() const { return idLastCollision_; }
    // Null when no cell is set or when that cell has since been deleted, so check the result
    // before use. The same goes for TargetCell().
    TWordBankCell* ActionCell() const { return actionCell_; }
    TWordBankCell* TargetCell() const { return targetCell_; }
    QPoint OrgPos() const { return {orgX_, orgY_}; }

    // Track line to the sibling "tracklineto" + CellID while the cell is moved.
    bool DrawTrack() const { return drawTrack_; }
    void SetDrawTrack(bool on) { drawTrack_ = on; }
    TColor TrackLineColor() const { return trackLineColor_; }
    void SetTrackLineColor(TColor color) { trackLineColor_ = color; }
    int TrackLineWidth() const { return trackLineWidth_; }
    void SetTrackLineWidth(int width) { trackLineWidth_ = width; }
    bool PermanentTrackLine() const { return permanentTrackLine_; }
    void SetPermanentTrackLine(bool on) { permanentTrackLine_ = on; }

    // In the parent's coordinates, like x(). The half is rounded down: a cell at 10 with a width
    // of 75 has its centre at 47.
    int CenterLeft() const { return x() + width() / 2; }
    int CenterTop() const { return y() + height() / 2; }
    QRect AsRect() const { return geometry(); }
    // The nearest multiple of the 8-pixel drag grid, halves upward.
    int R5(int aValue) const;

    void MoveTo(int x, int y);
    void StopMoving();
    void SendBack();
    void VisualizeButtonClick(bool PushIn);
    void Flash(int Count);
    void CheckCollision();
    void CheckLastCollision();

    // --- text input --------------------------------------------------------------------
    bool TextInputCell() const { return textInputCell_; }
    void SetTextInputCell(bool on) { textInputCell_ = on; }
    bool IsEnteringText() const { return isEnteringText_; }
    bool IsCursorVisible() const { return isCursorVisible_; }
    QString TextInput() const { return textInput_; }
    // In the cell's own coordinates and as of the last paint. After a change of text or input it
    // is out of date until the cell has been painted again.
    QPoint CursorPos() const { return {xCursor_, yCursor_}; }
    void KeyBoard(QChar Key);
    void PrepareInputCell();
    void StartEnteringText();
    void EndEnteringText();

    // --- lookups among the siblings -----------------------------------------------------
    TWordBankCell* FindCellByID(const QString& FindID, QWidget* TheParent = nullptr) const;
    // Tags start at 0, so looking for 0 returns the first sibling whose tag was never set,
    // possibly this cell.
    TWordBankCell* FindCellByTag(int Tag) const;
    // Compares with Qt's objectName(), not with the cell ID, and ignores case.
    TWordBankCell* FindCellByName(const QString& Name) const;
    // Const with regard to this cell's members only: the cells it finds are switched, and this
    // cell can be one of them.
    void EnableCells(const QList<int>& IDs, bool Enabled) const;
    // Returns the first sibling that is an input cell and is taking text at the moment, or null if
    // there is none. Being an input cell is not enough.
    TWordBankCell* GetFirstInputCell() const;
    // The cells among a widget's children, in child order.
    static QList<TWordBankCell*> cellsOf(const QWidget* parent);

    // --- scripts (the language is described with the runner) ----------------------------
    void ExecScript(const QString& EventStr);
    void ExecLine(const QString& LineStr);
    void EvaluateIf(const QString& TextStr);
    QString ExtractText(const QString& TextStr, const QString& DefaultStr = {}) const;
    static QString ExtractCommand(const QString& CommandStr);
    static bool IsExpression(const QString& TextStr);

    // --- events --------------------------------------------------------------------------
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TDropEvent OnDrop;
    TPutEvent OnPut;
    TCollisionEvent OnCollision;
    TEndFlashEvent OnEndFlash;
    TStartMoveEvent OnStartMove;
    TEndMoveEvent OnEndMove;
    TCellDragEvent OnCellDrag;
    TTextFinishedEvent OnTextFinished;
    TCheckAnswerEvent OnCheckAnswer;
    TNextItemEvent OnNextItem;
    TLogEvent OnLog;
    TWriteResultsEvent OnWriteResults;
    TSetVarEvent OnSetVar;
    TTalkBalloonEvent OnTalkBalloon;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Keeps a stretching cell at its picture's size whoever resized it.
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A collision starts with the destination cell.
    virtual void Collision(TWordBankCell* destination);

private:
    void pressLeft(const QPoint& pos);
    void releaseAt(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& pos);
    void dropOn(TWordBankCell* target);
    void dragTo(const QPoint& pos);
    void glideTick();
    void flashTick();
    void caretTick();
    void showInput(const QString& text);
    // Changes the shown text and leaves orgCellText_ alone, so the original and its slot survive
    // the change.
    void setShownText(const QString& text);
    QString textWithInput(const QString& input) const;
    void applyStretchCell();
    // Has to run after each change of picture_ or transparentPicture_, as painting uses only its
    // result.
    void updatePictureCache();
    QSize stretchedSize() const;

    void drawCell(class QPainter& painter);
    void alignImage(QPainter& painter);
    void alignText(QPainter& painter);

    void prepareTrackLine();
    void drawTrackLine();
    void eraseTrackLine();

    void runObjectStatement(const QString& line);
    void runObjectMember(TWordBankCell* object, const QString& member);
    void runCommand(const QString& line);
    TWordBankCell* resolveObject(const QString& objectPart) const;

    TColor backColor_ = clWhite;
    TColor flashColor_ = clBlack;
    TColor lineColor_ = clBlack;
    TPenStyle lineStyle_ = psSolid;
    int lineWidth_ = 1;
    bool hasEditFocus_ = false;
    bool leftTab_ = false;
    bool transparentBackColor_ = false;
    bool roundedCorners_ = false;
    int roundCornerWidth_ = 0;
    int roundCornerHeight_ = 0;
    TColor fontColor_ = clWindowText;
    bool colorFontDisabled_ = false;

    QString cellText_;
    // The first non-empty text since Reset(), trimmed but with its slot. Painting searches it for
    // "[" to place the caret.
    QString orgCellText_;
    TTextAlign textAlign_ = taTopLeft;
    bool textVisible_ = true;
    int cellTextHMarge_ = 0;
    int cellTextVMarge_ = 0;

    // Never altered by the transparent colour. Both the painted version and the stretched size are
    // derived from it.
    QImage picture_;
    QImage shownPicture_; // the picture with its transparent colour applied
    QString imageFileName_;
    TImageAlign imageAlign_ = iaCenterCenter;
    bool imageVisible_ = true;
    int imageHMarge_ = 0;
    int imageVMarge_ = 0;
    bool transparentPicture_ = true;
    bool stretchPicture_ = false;
    bool stretchCell_ = false;
    bool ignoreXYWH_ = false;

    bool progressBar_ = false;
    TColor progressBarColor_ = clWhite;
    int progressBarPosition_ = 0;
    int progressBarMax_ = 10;

    QString cellID_;
    int tag_ = 0;
    int cellGroup_ = 0;
    int interval_ = 1000;
    int moveSensitivity_ = 0;
    bool swapPosition_ = false;
    TRole role_ = rlNormal;
    TValidateAnswer validateAnswer_ = vaNone;
    QStringList items_;
    QStringList script_;
    QStringList vars_;
    // What was last asked for through SetCellVisible(). Calling show() or hide() directly does not
    // update it.
    bool cellVisible_ = true;

    bool canMove_ = false;
    bool simpleDrag_ = false;
    TMagneticAlign magneticAlign_ = maNone;
    int lastMagneticX_ = 0;
    bool ignoreCollision_ = false;
    int minCollisionSize_ = 0;
    int moveSpeed_ = 5;
    int moveStep_ = 3;
    TMoveRec moveRec_;
    bool isSelfMoving_ = false;
    bool isSimpleDrag_ = false;
    bool isDown_ = false;
    bool leftPressedHere_ = false;
    QString idLastCollision_;
    // QPointer turns null when the cell it points to is destroyed, so deleting a sibling leaves no
    // dangling pointer here.
    QPointer<TWordBankCell> actionCell_;
    QPointer<TWordBankCell> targetCell_;
    int clickedX_ = 0;
    int clickedY_ = 0;
    int lastX_ = 0;
    int lastY_ = 0;
    int orgX_ = 0;
    int orgY_ = 0;
    int orgW_ = 0;
    int orgH_ = 0;
    static constexpr int DragStep = 8;

    bool drawTrack_ = false;
    TColor trackLineColor_ = clRed;
    int trackLineWidth_ = 1;
    bool permanentTrackLine_ = true;
    // Guarded in the same way, since the sibling at the other end of the line is not owned by this
    // cell.
    QPointer<TWordBankCell> drawTrackLineDest_;
    int lastTrackedX_ = -1;
    int lastTrackedY_ = 0;

    bool textInputCell_ = false;
    bool isEnteringText_ = false;
    // Painting draws the caret only when this and isEnteringText_ are both true.
    bool isCursorVisible_ = false;
    // Kept apart from the shown text so that its width can be measured on its own when the caret
    // is placed.
    QString textInput_;
    // Written by alignText() on each paint, whether or not the caret is showing.
    int xCursor_ = 0;
    int yCursor_ = 0;

    TColor orgBackColor_ = clWhite;
    int flashRate_ = 0;
    int cFlash_ = 0;

    // A timer added to these must also join the list in the destructor. Otherwise the unique_ptr
    // deletes it at once, which is too early if that timer's own handler is what frees the cell.
    std::unique_ptr<Timer> glideTimer_;
    std::unique_ptr<Timer> caretTimer_;
    std::unique_ptr<Timer> flashTimer_;
};

} // namespace vnt
