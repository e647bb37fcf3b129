#pragma once
// What an activity hands to the achievement and challenge filters to test.
// Each kind of condition is told apart by its type; a filter answers false
// to a kind it does not know.
class IFilterCondition {
public:
    virtual ~IFilterCondition() = default;
};
