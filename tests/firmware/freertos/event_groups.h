/* Event groups, as far as the generated application creates them. */
#ifndef INC_EVENT_GROUPS_H
#define INC_EVENT_GROUPS_H

#include "timers.h"

typedef struct EventGroupDef_t *EventGroupHandle_t;

EventGroupHandle_t xEventGroupCreate(void);
EventGroupHandle_t xEventGroupCreateStatic(StaticEventGroup_t *pxEventGroupBuffer);

#endif
