#include "qt/catalog_tree_view.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QProxyStyle>
#include <QStyleFactory>

#include "qt/lesson_mark_delegate.h"

namespace lantu::qt {
namespace {

// Dotted connecting lines and plus/minus boxes beside the items, as the
// classic Windows tree draws them; everything else in the application's style.
class ConnectingLinesStyle : public QProxyStyle {
public:
    ConnectingLinesStyle() : lines_(QStyleFactory::create(QStringLiteral("Windows"))) {}
    ~ConnectingLinesStyle() override { delete lines_; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_IndicatorBranch && lines_ != nullptr) {
            lines_->drawPrimitive(element, option, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    QStyle* lines_;
};

// Holds the view's item index on the way through a change made by the tree
// itself, so the view does not write it back.
class Following {
public:
    explicit Following(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~Following() { flag_ = before_; }

private:
    bool& flag_;
    bool before_;
};

}  // namespace

CatalogTreeView::CatalogTreeView(CatalogTree& tree, QWidget* parent, Lines lines)
    : QTreeView(parent), tree_(tree), model_(tree) {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Long titles are shown whole, with a horizontal scroll bar, not cut short.
    setTextElideMode(Qt::ElideNone);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setResizeContentsPrecision(0);  // measure the rows in sight only
    setFrameShape(QFrame::Box);
    QFont itemFont = font();
    itemFont.setPixelSize(16);
    itemFont.setBold(false);
    setFont(itemFont);
    itemFont.setBold(true);
    model_.setBoldFont(itemFont);
    if (lines == Lines::WithRootLines) {
        setRootIsDecorated(true);
        auto* style = new ConnectingLinesStyle;
        style->setParent(this);
        setStyle(style);
    } else {
        setRootIsDecorated(false);
        setFrameShadow(QFrame::Sunken);
        setFrameShape(QFrame::StyledPanel);
    }
    setModel(&model_);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CatalogTreeView::selectionChangedByView);
    connect(this, &QTreeView::expanded, this,
            [this](const QModelIndex& index) { tree_.setExpanded(model_.itemOf(index), true); });
    connect(this, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { tree_.setExpanded(model_.itemOf(index), false); });
    tree_.setObserver(this);
    restoreExpandedItems();
}

CatalogTreeView::~CatalogTreeView() {
    tree_.setObserver(nullptr);
}

void CatalogTreeView::setMarks(std::function<LessonMark(int item)> marks) {
    model_.setMarks(std::move(marks));
    setItemDelegate(new LessonMarkDelegate(this));
}

void CatalogTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    emit itemDoubleClicked();
}

void CatalogTreeView::contentAboutToBeReset() {
    Following following(followingTree_);
    model_.beginContentReset();
}

void CatalogTreeView::contentReset() {
    Following following(followingTree_);
    model_.endContentReset();
    restoreExpandedItems();
}

// Only a chapter can stay open, so only chapters are expanded here.
void CatalogTreeView::restoreExpandedItems() {
    int count = tree_.itemCount();
    for (int item = 0; item < count; ++item) {
        if (tree_.itemIsExpanded(item) && tree_.itemHasChildren(item)) {
            expand(model_.indexOf(item));
        }
    }
}

void CatalogTreeView::itemsAboutToBeAppended(int, int count) {
    Following following(followingTree_);
    model_.beginAppending(count);
}

void CatalogTreeView::itemsAppended(int, int) {
    Following following(followingTree_);
    model_.endAppending();
}

// Selecting by index also brings the item into sight, opening its chapters.
void CatalogTreeView::currentItemChanged(int index) {
    bool changed = index != shownSelection();
    {
        Following following(followingTree_);
        QModelIndex modelIndex = model_.indexOf(index);
        if (modelIndex.isValid()) {
            selectionModel()->setCurrentIndex(modelIndex, QItemSelectionModel::ClearAndSelect);
            scrollTo(modelIndex);
        } else {
            selectionModel()->clear();
        }
        model_.selectionMoved(index);
    }
    if (changed) {
        emit itemSelectionChanged();
    }
}

int CatalogTreeView::shownSelection() const {
    QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : model_.itemOf(selected.first());
}

void CatalogTreeView::selectionChangedByView() {
    if (followingTree_) {
        return;
    }
    int item = shownSelection();
    tree_.selectByUser(item);
    model_.selectionMoved(item);
    emit itemSelectionChanged();
}

}  // namespace lantu::qt
