/*
 * Holds the one shared sender, created on the first call.
 */
#include "backup/DataEvents.h"

DataEvents *DataEvents::instance()
{
    static DataEvents events;
    return &events;
}
