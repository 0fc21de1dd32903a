/*
 * Shows a table of texts in a QTableView backed by GridModel, with public row numbers that count
 * an optional fixed row. The fixed row lives in the model's headings and is shown by the
 * horizontal header; every other row is model row (row - fixedRows_), which is why each accessor
 * subtracts fixedRows_ and changed() takes -1 for the heading. Column alignments live in the
 * model, and widths live in the view in pixels, taken and given in twips. Merge flags are kept in
 * per-row and per-column vectors. Bad indexes throw RuntimeError 381.
 */
#include "platform/windows/grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <algorithm>

#include "platform/system/errors.h"
#include "platform/system/runtime_library.h"
#include "platform/text/reading_order.h"

namespace platform {
namespace {

// Widths are given in twips, but the view keeps pixels. Integer division rounds down, so
// setColWidth(c, 1000) stores 66 pixels and ColWidth then returns 990.
constexpr int kTwipsPerPixel = 15;
// 960 twips is 64 pixels; setCols gives this width to each column it adds.
constexpr int kDefaultColWidthTwips = 960;
constexpr int kFormatPaddingPixels = 16;

[[noreturn]] void subscriptError() {
  throw RuntimeError(381, QStringLiteral("Invalid property array index"));
}

Qt::Alignment qtAlignment(int alignment) {
  // Only the horizontal part is chosen here; alignmentOf always adds vertical centring. Any value
  // outside the centre and right ranges falls to the left.
  if (alignment >= flexAlignCenterTop && alignment <= flexAlignCenterBottom) return Qt::AlignHCenter;
  if (alignment >= flexAlignRightTop && alignment <= flexAlignRightBottom) return Qt::AlignRight;
  return Qt::AlignLeft;
}

}  // namespace

struct GridCell {
  QString text;
  QColor back;
};

// The grid's cells: the fixed row apart (it feeds the headings), the others in display order.
class GridModel : public QAbstractTableModel {
 public:
  using Row = std::vector<GridCell>;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : cols;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    // There is no bounds check here; the view asks only for indexes within rowCount and
    // columnCount.
    const GridCell& cell = rows[static_cast<std::size_t>(index.row())]
                               [static_cast<std::size_t>(index.column())];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return cell.text;
    // An invalid colour returns nothing, so the view's own background shows.
    if (role == Qt::BackgroundRole && cell.back.isValid()) return cell.back;
    if (role == Qt::TextAlignmentRole) return alignmentOf(index.column());
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) return headings[static_cast<std::size_t>(section)].text;
    if (role == Qt::TextAlignmentRole) return alignmentOf(section);
    return {};
  }

  QVariant alignmentOf(int col) const {
    return QVariant::fromValue(qtAlignment(alignments[static_cast<std::size_t>(col)]) |
                               Qt::AlignVCenter);
  }
  Row emptyRow() const { return Row(static_cast<std::size_t>(cols)); }
  // cols is set first so that emptyRow() makes rows of the new width. Rows kept from before are
  // then cut or padded to it, and new columns take flexAlignGeneral.
  void reshape(int rowCountWanted, int colCount) {
    beginResetModel();
    cols = colCount;
    rows.resize(static_cast<std::size_t>(rowCountWanted), emptyRow());
    for (Row& row : rows) row.resize(static_cast<std::size_t>(cols));
    headings.resize(static_cast<std::size_t>(cols));
    alignments.resize(static_cast<std::size_t>(cols), flexAlignGeneral);
    endResetModel();
  }
  void append(std::vector<Row> added) {
    // beginInsertRows needs a last row that is not before the first, so an empty batch returns
    // here.
    if (added.empty()) return;
    const int at = static_cast<int>(rows.size());
    beginInsertRows(QModelIndex(), at, at + static_cast<int>(added.size()) - 1);
    for (Row& row : added) rows.push_back(std::move(row));
    endInsertRows();
  }
  Row rowOf(const QStringList& texts) const {
    Row row = emptyRow();
    // Texts past the column count are dropped, and missing ones leave empty cells.
    for (std::size_t c = 0; c < row.size() && c < static_cast<std::size_t>(texts.size()); ++c) {
      row[c].text = texts.at(static_cast<qsizetype>(c));
    }
    return row;
  }
  void remove(int at) {
    beginRemoveRows(QModelIndex(), at, at);
    rows.erase(rows.begin() + at);
    endRemoveRows();
  }
  // Clears the text and back colour of every cell and heading, but keeps the row and column counts
  // and the alignments.
  void empty() {
    beginResetModel();
    for (GridCell& cell : headings) cell = GridCell();
    for (Row& row : rows) row = emptyRow();
    endResetModel();
  }
  void changed(int row, int col) {
    // row is a model row: -1 stands for the fixed row, which the header shows.
    if (row < 0) {
      emit headerDataChanged(Qt::Horizontal, col, col);
      return;
    }
    const QModelIndex at = index(row, col);
    emit dataChanged(at, at);
  }

  int cols = 0;
  std::vector<Row> rows;
  Row headings;
  std::vector<int> alignments;
};

namespace {

// The rows ordered by a key worked out once per row; rows with equal keys keep their order.
template <typename KeyOf, typename Less>
std::vector<GridModel::Row> stablySorted(std::vector<GridModel::Row> rows, KeyOf keyOf, Less less) {
  // Each key is worked out once here rather than at every comparison; the index ties the key back
  // to its row.
  std::vector<std::pair<decltype(keyOf(rows.front())), std::size_t>> keys;
  keys.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) keys.emplace_back(keyOf(rows[i]), i);
  // stable_sort keeps rows with equal keys in their earlier order.
  std::stable_sort(keys.begin(), keys.end(),
                   [&less](const auto& a, const auto& b) { return less(a.first, b.first); });
  std::vector<GridModel::Row> sorted;
  sorted.reserve(rows.size());
  // Rows are moved, not copied, out of the vector that was taken by value.
  for (const auto& key : keys) sorted.push_back(std::move(rows[key.second]));
  return sorted;
}

}  // namespace

Grid::Grid(QWidget* parent) : QTableView(parent), model_(new GridModel) {
  // The model is parented to the grid, so it is destroyed with it.
  model_->setParent(this);
  setModel(model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->hide();
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  // A new grid starts with one body row and two columns; mergeCols_ gets one flag per column.
  model_->reshape(1, 2);
  mergeCols_.assign(2, false);
  mergeRows_.assign(2, false);
  connect(this, &QTableView::clicked, this, [this] { emit Click(); });
  // A heading click makes its column current through setCol and then raises Click.
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
    setCol(col);
    emit Click();
  });
}

int Grid::Rows() const { return static_cast<int>(model_->rows.size()) + fixedRows_; }

void Grid::setRows(int rows) {
  // A row count below fixedRows_ would leave no room for the fixed row, so it throws error 30009.
  if (rows < fixedRows_) throw RuntimeError(30009, QStringLiteral("Invalid row value"));
  model_->reshape(rows - fixedRows_, model_->cols);
  // mergeRows_ counts the fixed row, so it is sized by the full row count.
  mergeRows_.resize(static_cast<std::size_t>(rows), false);
}

int Grid::Cols() const { return model_->cols; }

void Grid::setCols(int cols) {
  if (cols < 1) throw RuntimeError(30010, QStringLiteral("Invalid column value"));
  const int oldCols = model_->cols;
  model_->reshape(static_cast<int>(model_->rows.size()), cols);
  mergeCols_.resize(static_cast<std::size_t>(cols), false);
  // Only the added columns get the default width; existing ones keep theirs.
  for (int c = oldCols; c < cols; ++c) setColWidth(c, kDefaultColWidthTwips);
}

void Grid::setFixedRows(int fixedRows) {
  if (fixedRows < 0 || fixedRows > 1) throw RuntimeError(30011, QStringLiteral("Invalid fixed row value"));
  // The total Rows() is kept across the change. Going from 0 to 1 fixed row with 3 rows leaves 2
  // body rows: reshape drops the last one, and the headings are left as they were.
  const int rows = Rows();
  fixedRows_ = fixedRows;
  horizontalHeader()->setVisible(fixedRows_ == 1);
  setRows(std::max(rows, fixedRows_));
}

void Grid::setFormatString(const QString& format) {
  const QStringList pieces = format.split(QLatin1Char('|'));
  // split always yields at least one piece, so an empty format still makes one column.
  setCols(static_cast<int>(pieces.size()));
  const QFontMetrics metrics(horizontalHeader()->font());
  for (int c = 0; c < Cols(); ++c) {
    QString piece = pieces.at(c);
    int alignment = flexAlignLeftCenter;
    // '^' centres, '>' right-aligns, and '<' or no sign left-aligns; the sign is then removed.
    if (piece.startsWith(QLatin1Char('^'))) alignment = flexAlignCenterCenter;
    if (piece.startsWith(QLatin1Char('>'))) alignment = flexAlignRightCenter;
    if (piece.startsWith(QLatin1Char('^')) || piece.startsWith(QLatin1Char('<')) ||
        piece.startsWith(QLatin1Char('>'))) {
      piece.remove(0, 1);
    }
    setColAlignment(c, alignment);
    // The width fits the untrimmed piece in the header's font, plus 16 pixels. A 40-pixel heading
    // gives (40 + 16) * 15 = 840 twips, which is 56 pixels.
    setColWidth(c, (metrics.horizontalAdvance(piece) + kFormatPaddingPixels) * kTwipsPerPixel);
    // Headings are written only when there is a fixed row to show them.
    if (fixedRows_ == 1) setTextMatrix(0, c, piece.trimmed());
  }
}

QString Grid::TextMatrix(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) subscriptError();
  const auto c = static_cast<std::size_t>(col);
  // With a fixed row, row 0 reads the headings, and every other row is shifted by fixedRows_.
  if (row < fixedRows_) return model_->headings[c].text;
  return model_->rows[static_cast<std::size_t>(row - fixedRows_)][c].text;
}

void Grid::setTextMatrix(int row, int col, const QString& text) {
  if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) subscriptError();
  const auto c = static_cast<std::size_t>(col);
  if (row < fixedRows_) {
    model_->headings[c].text = text;
  } else {
    model_->rows[static_cast<std::size_t>(row - fixedRows_)][c].text = text;
  }
  // For the fixed row this passes -1, which changed() turns into a header update.
  model_->changed(row - fixedRows_, col);
}

void Grid::setCellBackColor(int row, int col, const QColor& color) {
  // Unlike TextMatrix, this refuses the fixed row, since headings keep no back colour.
  if (row < fixedRows_ || row >= Rows() || col < 0 || col >= Cols()) subscriptError();
  model_->rows[static_cast<std::size_t>(row - fixedRows_)][static_cast<std::size_t>(col)].back =
      color;
  model_->changed(row - fixedRows_, col);
}

void Grid::AddItem(const QString& tabbedTexts) {
  // Tabs separate the cells of the one new row.
  AddRows({tabbedTexts.split(QLatin1Char('\t'))});
}

void Grid::AddRows(const std::vector<QStringList>& rows) {
  std::vector<GridModel::Row> added;
  added.reserve(rows.size());
  for (const QStringList& texts : rows) added.push_back(model_->rowOf(texts));
  // The whole batch is inserted as one model insertion.
  model_->append(std::move(added));
  mergeRows_.resize(mergeRows_.size() + rows.size(), false);
}

void Grid::RemoveItem(int row) {
  if (row < fixedRows_ || row >= Rows()) subscriptError();
  // At least one body row must stay; removing the last one throws kCannotRemoveLastNonFixedRow.
  if (Rows() - fixedRows_ == 1) {
    throw RuntimeError(kCannotRemoveLastNonFixedRow,
                       QStringLiteral("Cannot remove last non-fixed row"));
  }
  model_->remove(row - fixedRows_);
  // mergeRows_ is indexed by grid row, fixed row included, so the row is not shifted here.
  mergeRows_.erase(mergeRows_.begin() + row);
}

void Grid::Clear() {
  // Rows, columns, widths and alignments stay; only texts and colours are cleared.
  model_->empty();
}

int Grid::Row() const {
  const QModelIndex current = currentIndex();
  // Returns -1 when no cell is current; otherwise the body row plus the fixed row.
  return current.isValid() ? current.row() + fixedRows_ : -1;
}

int Grid::Col() const {
  const QModelIndex current = currentIndex();
  // Without a current cell, this returns the column last set by setCol.
  return current.isValid() ? current.column() : col_;
}

void Grid::setRow(int row) {
  if (row < fixedRows_ || row >= Rows()) subscriptError();
  // std::max keeps the column at 0 or above should Col() be negative.
  setCurrentIndex(model_->index(row - fixedRows_, std::max(Col(), 0)));
}

void Grid::setCol(int col) {
  if (col < 0 || col >= Cols()) subscriptError();
  // Stored so that the column still counts while no cell is current. With a current cell, the
  // selection moves along its row.
  col_ = col;
  const QModelIndex current = currentIndex();
  if (current.isValid()) setCurrentIndex(model_->index(current.row(), col));
}

int Grid::ColWidth(int col) const {
  if (col < 0 || col >= Cols()) subscriptError();
  return columnWidth(col) * kTwipsPerPixel;
}

void Grid::setColWidth(int col, int twips) {
  if (col < 0 || col >= Cols()) subscriptError();
  setColumnWidth(col, twips / kTwipsPerPixel);
}

int Grid::ColAlignment(int col) const {
  if (col < 0 || col >= Cols()) subscriptError();
  return model_->alignments[static_cast<std::size_t>(col)];
}

void Grid::setColAlignment(int col, int alignment) {
  if (col < 0 || col >= Cols()) subscriptError();
  model_->alignments[static_cast<std::size_t>(col)] = alignment;
  emit model_->headerDataChanged(Qt::Horizontal, col, col);
  // Body cells are refreshed too, because each cell reports its column's alignment. With no body
  // rows, index(0, col) would be invalid, so this step is skipped.
  if (!model_->rows.empty()) {
    emit model_->dataChanged(model_->index(0, col), model_->index(model_->rowCount() - 1, col));
  }
}

bool Grid::MergeRow(int row) const {
  // Merge flags are only stored and returned here.
  if (row < 0 || row >= Rows()) subscriptError();
  return mergeRows_[static_cast<std::size_t>(row)];
}

void Grid::setMergeRow(int row, bool merge) {
  if (row < 0 || row >= Rows()) subscriptError();
  mergeRows_[static_cast<std::size_t>(row)] = merge;
}

bool Grid::MergeCol(int col) const {
  if (col < 0 || col >= Cols()) subscriptError();
  return mergeCols_[static_cast<std::size_t>(col)];
}

void Grid::setMergeCol(int col, bool merge) {
  if (col < 0 || col >= Cols()) subscriptError();
  mergeCols_[static_cast<std::size_t>(col)] = merge;
}

void Grid::Sort(int col, int order) {
  if (col < 0 || col >= Cols()) subscriptError();
  const auto c = static_cast<std::size_t>(col);
  // Numeric orders compare rtl::Val of the texts. Only the numeric-descending and
  // string-no-case-descending orders sort descending; any other order sorts ascending.
  const bool numeric = order == flexSortNumericAscending || order == flexSortNumericDescending;
  const bool descending = order == flexSortNumericDescending || order == flexSortStringNoCaseDescending;
  // Only the body rows are sorted; the headings stay where they are.
  std::vector<GridModel::Row>& rows = model_->rows;
  // The reorder is wrapped in layoutAboutToBeChanged and layoutChanged so that the view redraws
  // it.
  emit model_->layoutAboutToBeChanged();
  if (numeric) {
    rows = stablySorted(
        std::move(rows), [c](const GridModel::Row& row) { return rtl::Val(row[c].text); },
        [descending](double a, double b) { return descending ? a > b : a < b; });
  } else {
    // Texts in the order people look them up, whatever the machine's language.
    rows = stablySorted(
        std::move(rows), [c](const GridModel::Row& row) { return reading::sortKey(row[c].text); },
        [descending](const reading::SortKey& a, const reading::SortKey& b) {
          const int order = reading::compare(a, b);
          return descending ? order > 0 : order < 0;
        });
  }
  emit model_->layoutChanged();
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base handling runs first, so DblClick comes after the view has acted on the click.
  QTableView::mouseDoubleClickEvent(event);
  emit DblClick();
}

}  // namespace platform
