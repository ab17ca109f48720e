#pragma once
// Keeps the value a program-wide variable has when the object is made and gives it back when the
// object goes, so that a fixture may let its tests change the variable freely. Declared after the
// members whose making may change the variable, it saves the value they leave and gives it back
// before they go.

template <class T>
class SavedValue
{
public:
    explicit SavedValue(T& variable) : m_variable(variable), m_saved(variable) {}
    ~SavedValue() { m_variable = m_saved; }
    SavedValue(const SavedValue&) = delete;
    SavedValue& operator=(const SavedValue&) = delete;

private:
    T& m_variable;
    T m_saved;
};
