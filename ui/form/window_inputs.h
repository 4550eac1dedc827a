#pragma once
// A generator's input record read from its window. The controls its fields name are
// found once, when the window is built (a missing one stops the program there, see
// control()); each generate click reads them in the fields' order.

#include <QLineEdit>
#include <QRadioButton>
#include <vector>

#include "base/form/input_form.h"

class QWidget;

namespace pannorix {

class ColourPickerButton;

// The controls of a window's fields, in the order the fields list them.
struct FieldControls {
    std::vector<QLineEdit*> boxes;
    std::vector<std::vector<QRadioButton*>> choices;  // one radio button per choice
    std::vector<ColourPickerButton*> colours;
};

// Finds the controls of every field in the window; the values are left as they are.
class ControlFinder : public InputForm {
  public:
    ControlFinder(const QWidget& window, FieldControls& found) : window_(window), found_(found) {}

    void text(const TextField& field, std::string& value) override;
    void texts(const TextListField& field, std::span<std::string> values) override;
    void colours(const ColourListField& field, std::span<std::uint32_t> values) override;
    std::optional<int> chosen(const ChoiceField& field) override;

  private:
    const QWidget& window_;
    FieldControls& found_;
};

// Fills the fields from the controls found.
class ControlReader : public InputForm {
  public:
    explicit ControlReader(const FieldControls& controls) : controls_(controls) {}

    void text(const TextField& field, std::string& value) override;
    void texts(const TextListField& field, std::span<std::string> values) override;
    void colours(const ColourListField& field, std::span<std::uint32_t> values) override;
    std::optional<int> chosen(const ChoiceField& field) override;

  private:
    const FieldControls& controls_;
    std::size_t next_box_ = 0;
    std::size_t next_choice_ = 0;
    std::size_t next_colour_ = 0;
};

template <typename Input>
class WindowInputs {
  public:
    WindowInputs(const QWidget& window, InputFields<Input> fields) : fields_(fields) {
        ControlFinder finder(window, controls_);
        Input unused;
        fields_(finder, unused);
    }

    Input read() const {
        Input input;
        ControlReader reader(controls_);
        fields_(reader, input);
        return input;
    }

  private:
    InputFields<Input> fields_;
    FieldControls controls_;
};

}  // namespace pannorix
