/*
 * Builds the Qt objects of a form from its description, and answers which properties and signals
 * such objects have. A Builder makes the actions first, then walks the widget tree depth first,
 * applying properties and recording each object by name so that menus and menu bars can find their
 * entries. Components are reported through the callback: widgets as they are made, actions after
 * the whole tree. Planned properties are skipped here and left to FormWindow::placeByPlan. The two
 * query functions make a lone object of a kind, from the same table the Builder uses, and ask its
 * meta-object.
 */
#include "toolkit/qt/form_builder.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaProperty>
#include <QPixmap>
#include <QPointer>
#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <variant>

#include "platform/quoted.h"
#include "toolkit/qt/bevel.h"
#include "toolkit/qt/bit_btn.h"
#include "toolkit/qt/face.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/image.h"
#include "toolkit/qt/menu_key.h"
#include "toolkit/qt/spin_edit.h"
#include "toolkit/qt/whole_characters.h"

namespace fd = form_description;
namespace vc = vocabulary;

namespace {

// One row per kind of control: the Qt widget that stands for it.
struct ControlKind {
  vc::Kind kind;
  // The new widget belongs to `parent`; with a null parent, as in Probe, it belongs to the caller.
  QWidget* (*create)(QWidget* parent);
};

template <class W>
QWidget* Create(QWidget* parent) {
  return new W(parent);
}

// Text past the edit's maximum length is cut between characters, never
// inside one.
QWidget* CreateEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  KeepWholeCharacters(edit);
  return edit;
}

// Form, Menu and MenuItem have no row because Builder and Probe make them separately. For other
// kinds without a row, MakeWidget throws and Probe returns null.
const ControlKind kControlKinds[] = {
    {vc::Kind::ClientArea, Create<QWidget>},
    {vc::Kind::GroupBox, Create<QGroupBox>},
    {vc::Kind::Label, Create<QLabel>},
    {vc::Kind::CheckBox, Create<QCheckBox>},
    {vc::Kind::Edit, CreateEdit},
    {vc::Kind::SpinEdit, Create<SpinEditWidget>},
    {vc::Kind::Image, Create<ImageWidget>},
    {vc::Kind::Bevel, Create<BevelWidget>},
    {vc::Kind::BitBtn, Create<BitBtnWidget>},
    {vc::Kind::MainMenu, Create<QMenuBar>},
};

// A property that is no Qt property of the object: kept as a dynamic
// property for the face's own part to read (the warning lent to screen
// readers).
constexpr vc::Prop kDynamic[] = {vc::Prop::AccessibleDescriptionFor};
// What the core's plan decides: places, which controls take their text's
// size, buddies, the box layout's size policies, the window's frame and
// first place (FormWindow::placeByPlan).
constexpr vc::Prop kPlanned[] = {
    vc::Prop::Geometry,    vc::Prop::AutoSize,    vc::Prop::Buddy,
    vc::Prop::SizePolicy,  vc::Prop::MinimumSize, vc::Prop::MaximumSize,
    vc::Prop::BorderStyle, vc::Prop::BorderIcons, vc::Prop::Position};

bool Contains(std::span<const vc::Prop> list, vc::Prop property) {
  return std::find(list.begin(), list.end(), property) != list.end();
}

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The value as the Qt property of that name takes it.
QVariant ToVariant(const fd::Value& value, vc::ValueKind kind, const QMetaProperty& target) {
  // Text and pictures both arrive as strings; `kind` tells them apart. A picture's string is the
  // file name to load, and the target property's type decides the class: BitBtnWidget's `Glyph`
  // takes a QPixmap, the standard `icon` a QIcon.
  if (const auto* text = std::get_if<std::string>(&value)) {
    if (kind != vc::ValueKind::Picture) return FromUtf8(*text);
    if (target.metaType().id() == QMetaType::QPixmap) return QPixmap(FromUtf8(*text));
    return QIcon(FromUtf8(*text));
  }
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  if (const auto* number = std::get_if<int32_t>(&value)) return int{*number};
  if (const auto* size = std::get_if<fd::Size>(&value)) return QSize(size->width, size->height);
  if (const auto* rect = std::get_if<fd::Rect>(&value))
    return QRect(rect->x, rect->y, rect->width, rect->height);
  // Size policies are the plan's alone.
  throw std::logic_error("no Qt property takes a size policy");
}

// Holds the state of a single build. The description, window and callback are kept by reference,
// so they must outlive it.
class Builder {
 public:
  Builder(const fd::FormDescription& description, FormWindow& window,
          const std::function<void(vc::Kind, QObject*)>& made)
      : description_(description), window_(window), made_(made) {}

  void Build() {
    const fd::Widget& root = description_.root;
    window_.setObjectName(FromUtf8(root.name));
    Apply(window_, root, vc::ClassOf(vc::Kind::Form));
    // Actions first: the menus add them.
    for (const fd::Action& action : description_.actions) {
      // Owned by the window, so the action lives on when a menu showing it is deleted.
      auto* made = new QAction(&window_);
      made->setObjectName(FromUtf8(action.name));
      ApplyProperties(*made, action.name, action.properties, vc::ClassOf(vc::Kind::MenuItem));
      objects_[action.name] = made;
    }
    // Expects at most one menu bar and one other child, since setMenuBar and setCentralWidget each
    // replace what the window held before.
    for (const fd::Widget& child : root.children) {
      QWidget* made = MakeWidget(child, &window_);
      if (auto* bar = qobject_cast<QMenuBar*>(made)) {
        window_.setMenuBar(bar);
        OpenMenuBarOnF10(*bar);
      } else {
        window_.setCentralWidget(made);
      }
    }
    // The actions become components once the menus hold them, in the order
    // the description gives them.
    for (const fd::Action& action : description_.actions)
      made_(vc::Kind::MenuItem, objects_.at(action.name));
  }

 private:
  // Sets the properties before reporting the widget, and reports it before making its children, so
  // a parent's component comes ahead of theirs. The class name must be one FindClass knows,
  // because the result is dereferenced directly.
  QWidget* MakeWidget(const fd::Widget& widget, QWidget* parent) {
    const vc::Class& type = *vc::FindClass(widget.className);
    if (type.kind == vc::Kind::Menu) return MakeMenu(widget, parent);
    QWidget* made = nullptr;
    for (const ControlKind& row : kControlKinds)
      if (row.kind == type.kind) made = row.create(parent);
    if (made == nullptr) throw std::logic_error("no Qt widget for class " + std::string(type.name));
    made->setObjectName(FromUtf8(widget.name));
    objects_[widget.name] = made;
    Apply(*made, widget, type);
    // The client area is a mere container and gets no component.
    if (type.kind != vc::Kind::ClientArea) made_(type.kind, made);
    for (const fd::Widget& child : widget.children) MakeWidget(child, made);
    for (const fd::Layout& layout : widget.layouts) MakeLayout(layout, made);
    // Must follow the loop over the children: it is there that the drop-downs enter objects_, and
    // at() throws for a name not yet recorded. Being a child of the bar does not show a menu; its
    // menuAction has to be added.
    if (auto* bar = qobject_cast<QMenuBar*>(made)) {
      for (const std::string& entry : widget.addedActions)
        bar->addAction(qobject_cast<QMenu*>(objects_.at(entry))->menuAction());
    }
    return made;
  }

  // Filled from addedActions only, in their order; nested widgets are not visited. Each entry
  // other than "separator" must name an action that Build has already made.
  QWidget* MakeMenu(const fd::Widget& widget, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(FromUtf8(widget.name));
    objects_[widget.name] = menu;
    Apply(*menu, widget, vc::ClassOf(vc::Kind::Menu));
    // Reported before the actions are, so a menu's component precedes those of its items.
    made_(vc::Kind::Menu, menu);
    for (const std::string& entry : widget.addedActions) {
      if (entry == "separator")
        menu->addSeparator();
      else
        menu->addAction(qobject_cast<QAction*>(objects_.at(entry)));
    }
    return menu;
  }

  // The box layout's items are the owner's children; the plan places them.
  void MakeLayout(const fd::Layout& layout, QWidget* owner) {
    for (const fd::Widget& item : layout.items) MakeWidget(item, owner);
  }

  void Apply(QObject& object, const fd::Widget& widget, const vc::Class& type) {
    ApplyProperties(object, widget.name, widget.properties, type);
  }

  void ApplyProperties(QObject& object, const std::string& name, const fd::Properties& properties,
                       const vc::Class& type) {
    // The vocabulary's order governs, whatever order the description uses. A property the
    // description leaves out keeps the value the Qt object was created with.
    for (const vc::Property& property : type.properties) {
      const fd::Value* value = fd::Find(properties, property.name);
      if (value == nullptr) continue;
      // Each property of the vocabulary is Qt's property of the same name.
      const std::string key(vc::PropertyName(property.name));
      if (Contains(kPlanned, property.name)) {
        continue;
      } else if (Contains(kDynamic, property.name)) {
        // setProperty returns false for a dynamic property even when it stores the value, so the
        // result is no sign of failure. The empty QMetaProperty will do because ToVariant reads
        // the target only for pictures.
        object.setProperty(key.c_str(), ToVariant(*value, property.kind, QMetaProperty()));
      } else {
        const QMetaObject* meta = object.metaObject();
        const int index = meta->indexOfProperty(key.c_str());
        // Writing through the meta-property makes an unknown name an error, where setProperty
        // would quietly add a dynamic property. write() also fails when the value cannot be
        // converted to the property's type.
        if (index < 0 || !meta->property(index).write(
                             &object, ToVariant(*value, property.kind, meta->property(index))))
          throw std::runtime_error("property " + key + " of " +
                                   platform::Quoted(name, platform::kNameShown) +
                                   " could not be set");
      }
    }
  }

  const fd::FormDescription& description_;
  FormWindow& window_;
  const std::function<void(vc::Kind, QObject*)>& made_;
  // Objects by description name, not owned here: their Qt parents own them.
  std::map<std::string, QObject*> objects_;
};

}  // namespace

// When this throws, the objects made so far remain children of the window and go with it.
void BuildFormWindow(const fd::FormDescription& description, FormWindow& window,
                     const std::function<void(vc::Kind, QObject*)>& made) {
  Builder(description, window, made).Build();
}

namespace {

// The object the face makes for a kind, alone, to ask it what it has.
std::unique_ptr<QObject> Probe(vc::Kind kind) {
  // These three have no row in kControlKinds. The result has no Qt parent, so the unique_ptr is
  // its sole owner.
  if (kind == vc::Kind::Form) return std::make_unique<FormWindow>();
  if (kind == vc::Kind::Menu) return std::make_unique<QMenu>();
  if (kind == vc::Kind::MenuItem) return std::make_unique<QAction>();
  for (const ControlKind& row : kControlKinds)
    if (row.kind == kind) return std::unique_ptr<QObject>(row.create(nullptr));
  return nullptr;
}

}  // namespace

bool QtFaceHonours(vc::Kind kind, vc::Prop property) {
  // Holds for any kind: these properties are handled without a Qt property of that name.
  if (Contains(kDynamic, property) || Contains(kPlanned, property)) return true;
  // A box layout has no Qt object to probe, as MakeLayout only makes its items, so its properties
  // are listed by hand.
  if (kind == vc::Kind::BoxLayout) {
    constexpr vc::Prop kLayoutProperties[] = {vc::Prop::Spacing, vc::Prop::LeftMargin,
                                              vc::Prop::TopMargin, vc::Prop::RightMargin,
                                              vc::Prop::BottomMargin};
    return Contains(kLayoutProperties, property);
  }
  const std::unique_ptr<QObject> object = Probe(kind);
  if (object == nullptr) return false;
  const int index =
      object->metaObject()->indexOfProperty(std::string(vc::PropertyName(property)).c_str());
  // Being present is not enough, since ApplyProperties has to write it: `Shape` of BevelWidget
  // counts because it declares a WRITE function.
  return index >= 0 && object->metaObject()->property(index).isWritable();
}

// Uses the same signature lookup as BindEvents. Normalizing removes needless spaces, so "clicked(
// bool )" is sought as "clicked(bool)". A kind that Probe cannot make raises nothing.
bool QtFaceRaises(vc::Kind kind, std::string_view event) {
  const std::unique_ptr<QObject> object = Probe(kind);
  return object != nullptr &&
         object->metaObject()->indexOfSignal(
             QMetaObject::normalizedSignature(std::string(event).c_str()).constData()) >= 0;
}
