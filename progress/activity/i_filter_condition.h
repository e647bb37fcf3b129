#pragma once
// What an activity hands to the achievement and challenge filters to test.
// Stand-in: the filters come with achievements; each kind of condition is
// told apart by its type.
class IFilterCondition {
public:
    virtual ~IFilterCondition() = default;
};
