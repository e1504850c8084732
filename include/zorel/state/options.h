// Named, typed settings, and the tables through which they pass from one renderer to the next.
#pragma once

#include <zorel/core/list.h>
#include <zorel/core/string.h>
#include <zorel/state/option_value.h>

// What an option is, apart from what it holds. The type and the count are not enforced on its values.
class ZOREL_API ZO_Option_Definition_Data : public ZO_Counted {
public:
    ZO_Counted* copy() const override;

    ZO_String name;
    ZO_Option_Enum::Type type;
    int count;
    ZO_Option_Enum::Scope scope;

protected:
    friend class ZO_Option_Definition;
    ZO_Option_Definition_Data(ZO_String const& name, ZO_Option_Enum::Type type, int count, ZO_Option_Enum::Scope scope);
    ZO_Option_Definition_Data(ZO_Option_Definition_Data const&) = default;
};

class ZOREL_API ZO_Option_Definition : public ZO_Pointer<ZO_Option_Definition_Data> {
public:
    ZO_Option_Definition(ZO_String const& name, ZO_Option_Enum::Type type, int count, ZO_Option_Enum::Scope scope);
};

// A definition, a value, and a mark that tells a value given here from a default or an inherited one.
// A new option is not marked.
struct ZOREL_API ZO_Option {
    explicit ZO_Option(ZO_Option_Definition definition, ZO_Option_Value value = {});
    // Defines the option by its default value, as in ZO_Option("Margins", ZO_Option_Enum::Global, 10, 20).
    ZO_Option(ZO_String const& name, ZO_Option_Enum::Scope scope, ZO_Option_Value const& value);
    template <class First, class Second, class... More>
    ZO_Option(ZO_String const& name, ZO_Option_Enum::Scope scope, First first, Second second, More... more)
        : ZO_Option(name, scope, ZO_Option_Value(first, second, more...))
    {}

    ZO_String const& name() const { return definition->name; }
    // The type of the definition, which the value need not have.
    ZO_Option_Enum::Type type() const { return definition->type; }
    bool is_local() const { return definition->scope == ZO_Option_Enum::Local; }
    bool is_global() const { return definition->scope == ZO_Option_Enum::Global; }

    // Takes the value and marks the option. A value of type None takes the mark away instead.
    void set(ZO_Option_Value const& given);
    // Takes the value unless the option is marked.
    void inherit(ZO_Option_Value const& given);

    ZO_Option_Definition definition;
    ZO_Option_Value value;
    bool set_ = false;
};

// Options in the order in which they were added. None is ever moved or removed, so a pointer to one lasts as long
// as the table. Even reading moves the cursor: a table serves one thread at a time.
class ZOREL_API ZO_Option_Table : public ZO_Counted {
public:
    ZO_Option_Table() = default;
    // The copy has options of its own, which share their definitions and values with the originals.
    ZO_Option_Table(ZO_Option_Table const& other);
    ZO_Counted* copy() const override;

    // Move the cursor, and give the option there; null past the end.
    ZO_Option* first() const;
    ZO_Option* next() const;

    // Appends a copy, even when the name is taken, and gives it; null when memory has run out.
    ZO_Option* add(ZO_Option const& option);

    // The first option of exactly this name, or null; next() goes on from there. "Outer/Inner" and "Outer\\Inner"
    // look inside the aggregate option "Outer", which its name alone does not find.
    ZO_Option* find(ZO_String const& key) const;

    // Takes the mark from every option. The values stay.
    void unset();
    // Sets every option that is marked in `other`, adding those that are missing here.
    void set(ZO_Option_Table const& other);
    // Inherits every Global option of `other`, adding those that are missing here, unmarked.
    void inherit(ZO_Option_Table const& other);

private:
    ZO_Option* find_or_add(ZO_Option const& like);

    ZO_List<ZO_Option> options_;
    mutable ZO_List<ZO_Option>::Node* cursor_ = nullptr;
};

// A whole table as one element of a value.
class ZO_Aggregate_Option : public ZO_Pointer<ZO_Option_Table> {
public:
    // A new empty table.
    ZO_Aggregate_Option() : ZO_Pointer(new ZO_Option_Table) {}
    explicit ZO_Aggregate_Option(ZO_Option_Table* table) : ZO_Pointer(table) {}
};
