/*
 * Allocates a blank list with count 0 and valid false, on the heap.
 */
#include "metadata/records/structZmxColumnList.h"

std::unique_ptr<structZmxColumnList> CreateColumnList()
{
    return std::make_unique<structZmxColumnList>();
}
