#include "model/ModelItem.h"

CModelItem::~CModelItem() = default;

CModelItemEx::~CModelItemEx() = default;
