/*
 * Keeps named options in tables, where an option may hold a further table and is then reached by a
 * path. Two tables are merged either by set(), which overrides with the options that were set, or
 * by inherit(), which fills in global options where nothing was set. Both rely on find_or_add() to
 * pair options by name.
 */
#include <zorel/state/options.h>

#include <string_view>
#include <utility>

namespace {

using Node = ZO_List<ZO_Option>::Node;

ZO_Option* option_at(Node* node)
{
    return node ? &node->item : nullptr;
}

Node* first_named(ZO_List<ZO_Option> const& options, std::string_view name)
{
    Node* node = options.head;
    // Takes the first match, so a later option of the same name stays hidden.
    while (node && node->item.name().view() != name)
        node = node->next;
    return node;
}

ZO_Option_Enum::Type type_of(ZO_Option_Value const& value)
{
    return value ? value->type : ZO_Option_Enum::None;
}

// Null when the option has been given a value that is not a table.
ZO_Option_Table const* table_in(ZO_Option const& aggregate)
{
    auto const* const element = aggregate.value.elements<ZO_Aggregate_Option>();
    return element ? element->get() : nullptr;
}

} // namespace

ZO_Option_Definition_Data::ZO_Option_Definition_Data(ZO_String const& name, ZO_Option_Enum::Type type, int count,
                                                     ZO_Option_Enum::Scope scope)
    : name(name), type(type), count(count), scope(scope)
{}

ZO_Counted* ZO_Option_Definition_Data::copy() const
{
    return new ZO_Option_Definition_Data(*this);
}

ZO_Option_Definition::ZO_Option_Definition(ZO_String const& name, ZO_Option_Enum::Type type, int count,
                                           ZO_Option_Enum::Scope scope)
    : ZO_Pointer(new ZO_Option_Definition_Data(name, type, count, scope))
{}

ZO_Option::ZO_Option(ZO_Option_Definition definition, ZO_Option_Value value)
    : definition(std::move(definition)), value(std::move(value))
{}

// Type and count of the definition come from the value; a null value defines an option of type
// None with no elements.
ZO_Option::ZO_Option(ZO_String const& name, ZO_Option_Enum::Scope scope, ZO_Option_Value const& value)
    : ZO_Option({name, type_of(value), value ? value->count : 0, scope}, value)
{}

void ZO_Option::set(ZO_Option_Value const& given)
{
    value = given;
    // Giving a null value, or one of type None, therefore unsets the option.
    set_ = type_of(value) != ZO_Option_Enum::None;
}

void ZO_Option::inherit(ZO_Option_Value const& given)
{
    // set_ stays false, so a value that was inherited can be replaced by a later inherit(), but
    // one that was set cannot.
    if (!set_)
        value = given;
}

// The cursor is not carried over, since it points at a node of the other table's list.
ZO_Option_Table::ZO_Option_Table(ZO_Option_Table const& other) : ZO_Counted(other), options_(other.options_) {}

ZO_Counted* ZO_Option_Table::copy() const
{
    return new ZO_Option_Table(*this);
}

ZO_Option* ZO_Option_Table::first() const
{
    // The walk's position lives in the table, so only one walk can run at a time. find() moves it
    // too, and next() then goes on from the option found.
    cursor_ = options_.head;
    return option_at(cursor_);
}

ZO_Option* ZO_Option_Table::next() const
{
    if (cursor_)
        cursor_ = cursor_->next;
    return option_at(cursor_);
}

ZO_Option* ZO_Option_Table::add(ZO_Option const& option)
{
    // Does not look for a namesake; find_or_add() is the way to avoid duplicates.
    return options_.append(option);
}

ZO_Option* ZO_Option_Table::find(ZO_String const& key) const
{
    std::string_view path = key.view();
    // For "a/b", the first round looks up "a" here, and the second looks up "b" in the table that
    // "a" holds. For "/a/b" the first name is "/a".
    for (ZO_Option_Table const* table = this; table && !path.empty();) {
        // A separator in the first place is part of the name.
        std::size_t const separator = path.find_first_of("/\\", 1);
        table->cursor_ = first_named(table->options_, path.substr(0, separator));
        ZO_Option* const match = option_at(table->cursor_);
        // An option that is no aggregate ends the search even if some path is left, so "a/b" gives
        // "a" itself when that is an int.
        if (!match || match->type() != ZO_Option_Enum::Aggregate)
            return match;
        table = table_in(*match);
        // A path that ends on an aggregate becomes empty, which ends the loop with null.
        path = separator == path.npos ? std::string_view() : path.substr(separator + 1);
    }
    return nullptr;
}

void ZO_Option_Table::unset()
{
    // Values stay in place; only their protection against inherit() is lifted.
    for (ZO_Option& option : options_)
        option.set_ = false;
}

void ZO_Option_Table::set(ZO_Option_Table const& other)
{
    for (ZO_Option const& given : other.options_)
        if (ZO_Option* const option = given.set_ ? find_or_add(given) : nullptr)
            option->set(given.value);
}

void ZO_Option_Table::inherit(ZO_Option_Table const& other)
{
    for (ZO_Option const& given : other.options_)
        if (ZO_Option* const option = given.is_global() ? find_or_add(given) : nullptr)
            option->inherit(given.value);
}

ZO_Option* ZO_Option_Table::find_or_add(ZO_Option const& like)
{
    if (ZO_Option* const found = find(like.name()))
        return found;
    // find() passes over aggregates and over names with a separator, which would otherwise be added again each time.
    if (Node* const namesake = first_named(options_, like.name().view()))
        return &namesake->item;
    // Only definition and value are handed on, and whether the option counts as set is left to the
    // caller's set() or inherit().
    return add(ZO_Option(like.definition, like.value));
}
