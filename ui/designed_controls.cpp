#include "ui/designed_controls.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "ui/borderless_group.h"
#include "ui/fonts.h"
#include "ui/hidden_box.h"
#include "ui/keypad_decimal_key.h"
#include "ui/place_control.h"
#include "ui/twips.h"
#include "ui/utf8_text.h"

namespace {

QFont ControlFont(design::Font font)
{
    switch (font) {
        case design::Font::LargeCaption:
            return LargeCaptionFont();
        case design::Font::BoldCaption:
            return BoldCaptionFont();
        case design::Font::Dialog:
            break;
    }
    return DialogFont();
}

// Makes the rows' controls one by one, each in a container made before it.
class Builder {
public:
    Builder(QWidget& window, DesignedControls made) : window_(window), made_(std::move(made)) {}

    void Make(const design::Control& row)
    {
        QWidget* control = MakeOfKind(row);
        if (row.font != design::Font::Dialog)
            control->setFont(ControlFont(row.font));
        if (!row.enabledAtStart)
            control->setEnabled(false);
        made_.widgets.emplace(row.name, control);
    }

    DesignedControls Made() { return std::move(made_); }

private:
    QWidget* MakeOfKind(const design::Control& row)
    {
        QWidget* parent =
            row.container == design::kWindow ? &window_ : made_.widgets.at(row.container);
        const std::string name(row.name);
        const QRect place = TwipsRect(row.place);
        const QString caption = FromUtf8(row.caption);
        switch (row.kind) {
            case design::Kind::Label:
                return PlaceLabel(parent, name.c_str(), caption, place);
            case design::Kind::TextBox:
                return MakeTextBox(PlaceTextBox(parent, name.c_str(), place, caption), row);
            case design::Kind::ComboBox:
                return MakeComboBox(Place<QComboBox>(parent, name.c_str(), place), row);
            case design::Kind::CommandButton:
                return PlaceButton(parent, name.c_str(), caption, place);
            case design::Kind::OptionButton:
                return PlaceOption(parent, OptionGroup(row.optionGroup), row.optionIndex, caption,
                                   place);
            case design::Kind::Frame:
                return MakeFrame(Place<QGroupBox>(parent, name.c_str(), place), row);
            case design::Kind::ScrollBar:
                return MakeScrollBar(Place<QScrollBar>(parent, name.c_str(), place), row);
        }
        qFatal("The design row %s has no kind a window can make", name.c_str());
    }

    QLineEdit* MakeTextBox(QLineEdit* box, const design::Control& row)
    {
        box->setReadOnly(row.readOnly);
        if (row.numberBox)
            new KeypadDecimalKey(box);
        if (row.hidden) {
            new HiddenBox(&window_, box);
            // A click on its spot reaches it; Tab does not, since an unseen stop only swallows
            // keys.
            box->setFocusPolicy(Qt::ClickFocus);
        }
        return box;
    }

    static QComboBox* MakeComboBox(QComboBox* list, const design::Control& row)
    {
        // A field to type into and a list that drops down; typing adds no row. The field is given
        // outright: setEditable would also build the drop-down list's popup at once, half a
        // megabyte at start for a list that the first frame does not show and that Qt builds
        // when it first opens. The palette is the one setEditable gives its own field.
        auto* field = new QLineEdit(list);
        field->setPalette(list->palette());
        list->setLineEdit(field);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setCompleter(nullptr);
        list->setMaxVisibleItems(static_cast<int>(row.rows.size()));
        for (std::string_view text : row.rows)
            list->addItem(FromUtf8(text));
        // No row is picked at start; the field shows the caption.
        list->setCurrentIndex(-1);
        list->setEditText(FromUtf8(row.caption));
        return list;
    }

    static QGroupBox* MakeFrame(QGroupBox* frame, const design::Control& row)
    {
        if (!row.caption.empty())
            frame->setTitle(FromUtf8(row.caption));
        if (row.borderless)
            MakeBorderless(frame);
        return frame;
    }

    static QScrollBar* MakeScrollBar(QScrollBar* bar, const design::Control& row)
    {
        bar->setOrientation(Qt::Horizontal);
        // A scroll bar takes no focus unless told to, and the Tab order passes over a control
        // that takes none.
        if (row.tabPosition != 0)
            bar->setFocusPolicy(Qt::StrongFocus);
        return bar;
    }

    QButtonGroup* OptionGroup(std::string_view name)
    {
        auto [place, added] = made_.optionGroups.try_emplace(name, nullptr);
        if (added) {
            place->second = new QButtonGroup(&window_);
            place->second->setObjectName(FromUtf8(name));
        }
        return place->second;
    }

    QWidget& window_;
    DesignedControls made_;
};

// Over every control made so far, so that controls made later take their places in it.
void SetTabOrder(const DesignedControls& controls, std::span<const design::Control> rows)
{
    std::vector<const design::Control*> order;
    for (const design::Control& row : rows) {
        if (row.tabPosition != 0 && controls.widgets.contains(row.name))
            order.push_back(&row);
    }
    std::ranges::sort(order, {}, &design::Control::tabPosition);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(controls.widgets.at(order[i - 1]->name),
                             controls.widgets.at(order[i]->name));
}

// A caption's buddy carries a labelled-by relation to it, which screen readers announce; a
// control alone reads as "Yes" or "NW/SE Axis:", and the caption of its group or section tells
// which choice or which capital it belongs to.
void SetScreenReaderTexts(const DesignedControls& controls, std::span<const design::Control> rows,
                          const std::function<bool(const design::Control&)>& madeNow)
{
    for (const design::Control& row : rows) {
        if (!madeNow(row))
            continue;
        QWidget* control = controls.widgets.at(row.name);
        if (const std::string_view name = design::AccessibleName(row); !name.empty()) {
            control->setAccessibleName(FromUtf8(name));
            // Screen readers land in the list's field, not on the list.
            if (auto* list = qobject_cast<QComboBox*>(control))
                list->lineEdit()->setAccessibleName(control->accessibleName());
        }
        if (!row.buddy.empty())
            static_cast<QLabel*>(control)->setBuddy(controls.widgets.at(row.buddy));
        if (!row.describedBy.empty())
            control->setAccessibleDescription(
                FromUtf8(design::FindControl(row.describedBy)->caption));
    }
}

}  // namespace

QButtonGroup* DesignedControls::Group(std::string_view name) const
{
    const auto found = optionGroups.find(name);
    if (found == optionGroups.end())
        qFatal("The design has no option group %.*s", static_cast<int>(name.size()), name.data());
    return found->second;
}

QWidget* DesignedControls::Checked(std::string_view name, const QMetaObject& type) const
{
    const auto found = widgets.find(name);
    if (found == widgets.end() || !type.cast(found->second))
        qFatal("The design has no %s named %.*s", type.className(), static_cast<int>(name.size()),
               name.data());
    return found->second;
}

namespace {

// Whether the row is the container or stands in it, directly or inside another container.
bool HeldBy(const design::Control& row, std::string_view container,
            std::span<const design::Control> rows)
{
    const design::Control* inner = &row;
    while (inner->name != container) {
        if (inner->container == design::kWindow)
            return false;
        inner = &*std::ranges::find(rows, inner->container, &design::Control::name);
    }
    return true;
}

DesignedControls BuildRows(QWidget& window, std::span<const design::Control> rows,
                           DesignedControls made,
                           const std::function<bool(const design::Control&)>& madeNow)
{
    Builder builder(window, std::move(made));
    for (const design::Control& row : rows) {
        if (madeNow(row))
            builder.Make(row);
    }
    DesignedControls controls = builder.Made();
    SetTabOrder(controls, rows);
    SetScreenReaderTexts(controls, rows, madeNow);
    return controls;
}

}  // namespace

DesignedControls BuildDesignedControls(QWidget& window, std::span<const design::Control> rows,
                                       std::string_view laterContainer)
{
    return BuildRows(window, rows, {}, [&](const design::Control& row) {
        return laterContainer.empty() || !HeldBy(row, laterContainer, rows);
    });
}

void BuildLaterContainer(QWidget& window, std::span<const design::Control> rows,
                         std::string_view laterContainer, DesignedControls& controls)
{
    controls = BuildRows(window, rows, std::move(controls), [&](const design::Control& row) {
        return HeldBy(row, laterContainer, rows);
    });
}
